// The game's loop pauses while nothing moves; any input to the page wakes it for the next frame.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  function wake() { if (Module['_marblix_wake']) Module['_marblix_wake'](); }
  ['pointerdown', 'pointermove', 'pointerup', 'pointercancel', 'mousedown', 'mousemove', 'mouseup',
   'touchstart', 'touchmove', 'touchend', 'touchcancel', 'wheel', 'keydown', 'keyup', 'resize', 'focus',
   'blur'].forEach(function (type) { window.addEventListener(type, wake, { capture: true, passive: true }); });
  document.addEventListener('visibilitychange', wake);
});
