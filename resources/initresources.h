#pragma once

// The resources live in a static library, so whoever uses them has to pull them in.
void initTarveloResources();
