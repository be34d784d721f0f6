// The page's services: addresses open in a new tab, texts go to the clipboard, the phone vibrates
// (navigator.vibrate, where the browser has it), and every finished file write is copied to the
// browser's storage (IndexedDB).
#pragma once

namespace engine {

void InstallWebServices();

}  // namespace engine
