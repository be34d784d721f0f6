// The save file's layers: XML serialization of the record, AES-256-ECB with PKCS#7, Base64, file access.
#pragma once

#include "game/data/GameData.h"
#include "game/data/SaveKey.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class XmlSaver {
 public:
  // What reading a record gave: the record (none when the text is not a GameData document, with
  // the reason) and the values it could not take (each left at its default).
  struct Parsed {
    std::optional<GameData> record;
    std::string error;
    std::vector<std::string> problems;
  };

  // `key`: 32 bytes (SaveKey::IsValid).
  explicit XmlSaver(std::string key = std::string(SaveKey::kDefault));

  // UTF-8 XML with a byte-order mark, members in their saved order, no line breaks.
  std::string SerializeObject(const GameData& pObject) const;
  // Accepts the text with or without the byte-order mark; unknown elements are ignored.
  Parsed DeserializeObject(std::string_view pXmlizedString) const;

  // One line of Base64, no final newline.
  std::string Encrypt(std::string_view toE) const;
  // nullopt, with the reason, when the text is not Base64 or does not decipher with the key.
  std::optional<std::string> Decrypt(std::string_view toD, std::string* error = nullptr) const;

  // Enciphers `thisData` and replaces the file with it (temporary file, sync, rename).
  bool CreateXML(const std::filesystem::path& fileName, std::string_view thisData, std::string* error = nullptr) const;
  // Reads and deciphers the whole file.
  std::optional<std::string> LoadXML(const std::filesystem::path& fileName, std::string* error = nullptr) const;
  static bool hasFile(const std::filesystem::path& fileName);

 private:
  std::string key_;
};

}  // namespace game
