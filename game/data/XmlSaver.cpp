// AES-256-ECB with PKCS#7 padding and Base64 through mbedtls, and the save file's reads and writes.
#include "game/data/XmlSaver.h"

#include "engine/platform/FileIO.h"
#include "game/data/GameDataXml.h"

#include <mbedtls/aes.h>
#include <mbedtls/base64.h>

#include <cassert>

namespace game {
namespace {

// The AES block size in bytes, and so also the longest PKCS#7 padding.
constexpr size_t kBlock = 16;

// Runs every 16-byte block of `bytes` (a multiple of 16 long) through AES in place.
void CryptBlocks(const std::string& key, int mode, std::string& bytes) {
  mbedtls_aes_context aes;
  mbedtls_aes_init(&aes);
  const auto* keyBytes = reinterpret_cast<const unsigned char*>(key.data());
  // AES needs a different key schedule for each direction. The 256 counts bits: 32 bytes are read
  // from the key whatever its length.
  if (mode == MBEDTLS_AES_ENCRYPT) {
    mbedtls_aes_setkey_enc(&aes, keyBytes, 256);
  } else {
    mbedtls_aes_setkey_dec(&aes, keyBytes, 256);
  }
  auto* data = reinterpret_cast<unsigned char*>(bytes.data());
  // Each block is handled by itself, with no chaining (ECB), and written over its own input. A
  // length that is no multiple of 16 would make the last step run past the end.
  for (size_t at = 0; at < bytes.size(); at += kBlock) mbedtls_aes_crypt_ecb(&aes, mode, data + at, data + at);
  mbedtls_aes_free(&aes);
}

std::optional<std::string> DecodeBase64(std::string_view text) {
  // Room for the longest result; one pass, since the decoder is slow (constant-time lookups).
  std::string bytes(text.size() / 4 * 3 + 3, '\0');
  size_t length = 0;
  if (mbedtls_base64_decode(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), &length,
                            reinterpret_cast<const unsigned char*>(text.data()), text.size()) != 0) {
    return std::nullopt;
  }
  // Cuts the spare room: 24 characters ending in \"==\" get 21 bytes of room but decode to 16.
  bytes.resize(length);
  return bytes;
}

bool Fail(std::string* error, std::string_view reason) {
  if (error != nullptr) *error = reason;
  return false;
}

}  // namespace

// CryptBlocks does not check the key's length, so the requirement is asserted here, where the key
// enters.
XmlSaver::XmlSaver(std::string key) : key_(std::move(key)) { assert(SaveKey::IsValid(key_)); }

std::string XmlSaver::SerializeObject(const GameData& pObject) const { return GameDataXml::Write(pObject); }

XmlSaver::Parsed XmlSaver::DeserializeObject(std::string_view pXmlizedString) const {
  return GameDataXml::Read(pXmlizedString);
}

std::string XmlSaver::Encrypt(std::string_view toE) const {
  std::string bytes(toE);
  // Adds 1 to 16 bytes, each holding the count: 20 bytes get 12 more, and 32 get a full 16. Text
  // that already fills its blocks is padded too, so Decrypt can rely on the last byte being a
  // count.
  const size_t padding = kBlock - bytes.size() % kBlock;
  bytes.append(padding, static_cast<char>(padding));
  CryptBlocks(key_, MBEDTLS_AES_ENCRYPT, bytes);
  size_t length = 0;
  const auto* source = reinterpret_cast<const unsigned char*>(bytes.data());
  // With no buffer to write to, this call just reports the room needed; the second one encodes.
  mbedtls_base64_encode(nullptr, 0, &length, source, bytes.size());
  std::string text(length, '\0');
  mbedtls_base64_encode(reinterpret_cast<unsigned char*>(text.data()), text.size(), &length, source, bytes.size());
  text.resize(length);  // the encoder counts a terminating NUL in its first answer
  return text;
}

std::optional<std::string> XmlSaver::Decrypt(std::string_view toD, std::string* error) const {
  std::optional<std::string> bytes = DecodeBase64(toD);
  if (!bytes) {
    Fail(error, "not Base64 text");
    return std::nullopt;
  }
  // Empty text decodes without an error to no bytes, and 0 is a multiple of 16, so it needs its
  // own test; back() below requires at least one byte.
  if (bytes->empty() || bytes->size() % kBlock != 0) {
    Fail(error, "the ciphertext is not a whole number of AES blocks");
    return std::nullopt;
  }
  CryptBlocks(key_, MBEDTLS_AES_DECRYPT, *bytes);
  // The last byte tells how many to remove. It must be 1 to 16 and repeated that many times at the
  // end. The range is tested first, so that the subtraction cannot go below zero: at least 16
  // bytes are present here.
  const auto padding = static_cast<unsigned char>(bytes->back());
  const bool padded =
      padding >= 1 && padding <= kBlock &&
      bytes->find_first_not_of(static_cast<char>(padding), bytes->size() - padding) == std::string::npos;
  if (!padded) {
    Fail(error, "it does not decipher with the save key (bad padding)");
    return std::nullopt;
  }
  bytes->erase(bytes->size() - padding);
  return bytes;
}

bool XmlSaver::CreateXML(const std::filesystem::path& fileName, std::string_view thisData, std::string* error) const {
  return engine::WriteFileAtomically(fileName, Encrypt(thisData), error);
}

std::optional<std::string> XmlSaver::LoadXML(const std::filesystem::path& fileName, std::string* error) const {
  std::string reason;
  const std::optional<std::string> text = engine::ReadWholeFile(fileName, &reason);
  if (!text) {
    Fail(error, reason);
    return std::nullopt;
  }
  return Decrypt(*text, error);
}

bool XmlSaver::hasFile(const std::filesystem::path& fileName) {
  std::error_code ignored;
  // Looks at the entry itself without following a link, so a link whose target is gone still
  // counts as a file. An error while looking counts as no file instead of throwing.
  return std::filesystem::exists(std::filesystem::symlink_status(fileName, ignored));
}

}  // namespace game
