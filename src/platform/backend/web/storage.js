// The data folder lives in the browser's IndexedDB. It is read back before the game starts, and every
// file the game replaces (the preference store and the device id are written to a temporary file and
// renamed over) is flushed at once, so a closed tab or a reload keeps everything already written.
var MARBLIX_DATA_ROOT = '/persist';

Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  ENV['XDG_DATA_HOME'] = MARBLIX_DATA_ROOT;
  FS.mkdir(MARBLIX_DATA_ROOT);
  FS.mount(IDBFS, {}, MARBLIX_DATA_ROOT);
  addRunDependency('marblix-data');
  FS.syncfs(true, function (err) {
    if (err) console.error('[E] Storage ---> could not read the saved data: ' + err);
    removeRunDependency('marblix-data');
  });

  var syncing = false, again = false;
  function flush() {
    if (syncing) { again = true; return; }
    syncing = true;
    FS.syncfs(false, function (err) {
      syncing = false;
      if (err) console.error('[E] Storage ---> could not keep the data: ' + err);
      if (again) { again = false; flush(); }
    });
  }
  Module['marblixFlushStorage'] = flush;
  function inData(path) { return path.indexOf(MARBLIX_DATA_ROOT + '/') === 0; }
  // The game's writes end in a rename (or an unlink when something is set aside): flush after each.
  ['rename', 'unlink'].forEach(function (name) {
    var original = FS[name];
    FS[name] = function (path, second) {
      var result = original.apply(FS, arguments);
      if (inData(name === 'rename' ? second : path)) flush();
      return result;
    };
  });
  document.addEventListener('visibilitychange', function () { if (document.hidden) flush(); });
});
