// The save file: decode and decipher, parse, repair, re-serialize. A record that loads must write out
// and load again to the same record; the cipher must give back what it was given.
#include "fuzz/FuzzWorld.h"
#include "game/data/GameDataRepair.h"
#include "game/data/XmlSaver.h"

namespace {

void LoadsBackToTheSame(const game::XmlSaver& saver, std::string_view xml) {
  game::XmlSaver::Parsed parsed = saver.DeserializeObject(xml);
  if (!parsed.record) return;
  game::GameDataRepair::AfterLoad(*parsed.record);
  const std::string written = saver.SerializeObject(*parsed.record);
  const game::XmlSaver::Parsed again = saver.DeserializeObject(written);
  FUZZ_CHECK(again.record && again.problems.empty());
  FUZZ_CHECK(saver.SerializeObject(*again.record) == written);
  FUZZ_CHECK(saver.Decrypt(saver.Encrypt(written)) == written);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::World();
  const game::XmlSaver saver;
  const std::string_view bytes = fuzz::Text(data, size);
  // The file as stored (Base64 of the cipher text), and the deciphered XML as the seeds give it.
  if (const std::optional<std::string> xml = saver.Decrypt(bytes)) LoadsBackToTheSame(saver, *xml);
  LoadsBackToTheSame(saver, bytes);
  return 0;
}
