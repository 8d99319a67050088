// The page's sound: the game lets its output rest while nothing would be heard (muted music, no
// effect), and a hidden page is never heard. Either way the audio context is suspended, so the
// browser stops asking for samples; it runs again with the next sound, or when the page is back.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  var resting = false;
  function apply() {
    var ctx = Module['SDL2'] && Module['SDL2'].audioContext;
    if (!ctx || ctx.state === 'closed') return;
    if (resting || document.hidden) {
      if (ctx.state === 'running') ctx.suspend().catch(function () {});
    } else if (ctx.state === 'suspended') {
      ctx.resume().catch(function () {});  // before the first touch the browser may refuse
    }
  }
  Module['marblixAudioResting'] = function (value) { resting = !!value; apply(); };
  Module['marblixAudioState'] = function () {
    var ctx = Module['SDL2'] && Module['SDL2'].audioContext;
    return { resting: resting, context: ctx ? ctx.state : 'none' };
  };
  document.addEventListener('visibilitychange', apply);
  // SDL resumes the context on the first touch or key; a resting output goes back to rest after it.
  ['pointerdown', 'touchstart', 'keydown'].forEach(function (type) {
    window.addEventListener(type, function () { setTimeout(apply, 0); }, { capture: true, passive: true });
  });
});
