// Placed before everything else in marbletrail.js (the .data loader included), for node only.
// Under node (node build/web/marbletrail.js --headless ...) the .wasm and .data are read from
// beside this file, wherever node was started; the .wasm is handed over read, since node has a
// fetch of its own, which would otherwise be asked for a file path.
var Module = typeof Module !== 'undefined' ? Module : {};
if (typeof process === 'object' && process.versions && process.versions.node &&
    !Module['ENVIRONMENT_IS_PTHREAD']) {
  var here = require('path').dirname(__filename);
  Module['locateFile'] = Module['locateFile'] || function (name) {
    return require('path').join(here, name);
  };
  if (!Module['wasmBinary']) {
    Module['wasmBinary'] = require('fs').readFileSync(Module['locateFile']('marbletrail.wasm'));
  }
}
