// The page's side of each service lives in web/pre.js (Module.gearfall...).
#include "engine/backend/web/WebServices.h"

#include "engine/platform/FileIO.h"
#include "engine/platform/Platform.h"

#include <emscripten/emscripten.h>

namespace engine {
namespace {

// Passes platform requests on to functions of the page's Module object. EM_ASM runs synchronously,
// so the c_str pointers remain valid while UTF8ToString copies them. InstallWebServices registers
// this backend and the file write listener together.
class WebServices : public Platform::Backend {
 public:
  void OpenAddress(const std::string& url) override {
    EM_ASM({ Module.gearfallOpenAddress(UTF8ToString($0)); }, url.c_str());
  }
  void SetClipboard(const std::string& text) override {
    EM_ASM({ Module.gearfallSetClipboard(UTF8ToString($0)); }, text.c_str());
  }
  void Vibrate(int milliseconds) override {
    EM_ASM({ Module.gearfallVibrate($0); }, milliseconds);
  }
};

void PersistDataFolder() {
  EM_ASM({ Module.gearfallPersist(); });
}

}  // namespace

void InstallWebServices() {
  // Static because Platform is given its address, which must outlast this call.
  static WebServices services;
  Platform::SetBackend(&services);
  SetFileWriteListener(PersistDataFolder);
}

}  // namespace engine
