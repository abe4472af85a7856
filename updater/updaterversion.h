#pragma once

// The updater's version text ("1.3.0814.3"), defined once per executable so
// that the tests can build copies of the updater with other versions.
const char *updaterVersionText();
