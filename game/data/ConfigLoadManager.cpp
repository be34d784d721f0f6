// Reading the configuration tables with pugixml: rows by element name, columns by attribute name.
#include "game/data/ConfigLoadManager.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "game/data/GameDataManager.h"
#include "game/data/XmlNesting.h"

#include <fmt/format.h>
#include <cstring>
#include <iterator>
#include <pugixml.hpp>

namespace game {
namespace {

// Fills `row` from the element's attributes; false (and why in `error`) when one is missing or bad.
template <typename T>
bool ReadRow(const pugi::xml_node& element, int number, T& row, std::string& error) {
  // The tables list their attributes in the order of the columns: the next attribute is nearly always
  // the one wanted, and a search is the fallback.
  pugi::xml_attribute next = element.first_attribute();
  for (const ConfigColumn<T>& column : T::Columns()) {
    const pugi::xml_attribute attribute =
        next && std::strcmp(column.Name().c_str(), next.name()) == 0 ? next : element.attribute(column.Name().c_str());
    if (attribute) next = attribute.next_attribute();
    if (!attribute) {
      error = fmt::format("{} row {}: attribute \"{}\" is missing", T::kTableName, number, column.Name());
      return false;
    }
    if (const std::optional<std::string> problem = column.Parse(row, attribute.value())) {
      error = fmt::format("{} row {}: attribute \"{}\" = \"{}\" {}", T::kTableName, number, column.Name(),
                          attribute.value(), *problem);
      return false;
    }
  }
  return true;
}

// The rows named after the table, read from a parsed document; none when it failed to parse.
template <typename T>
std::optional<std::vector<T>> ReadRows(const pugi::xml_document& document, const pugi::xml_parse_result& parsed,
                                       std::string* reason) {
  const std::string name(T::kTableName);
  std::string failure;
  if (!parsed)
    failure = fmt::format("not well-formed XML at byte {}: {}", parsed.offset, parsed.description());
  else if (NestedDeeperThan(document))
    failure = fmt::format("elements nested deeper than {}", kMaxXmlNesting);
  if (!failure.empty()) {
    engine::Log::Error("------读取{}配置文件错误------>", name);
    if (reason != nullptr) *reason = failure;
    return std::nullopt;
  }
  const auto elements = document.document_element().children(name.c_str());
  // Rows are read in place: a row of the weapon table holds forty texts, each one moved costs.
  std::vector<T> rows;
  rows.reserve(static_cast<size_t>(std::distance(elements.begin(), elements.end())));
  int number = 0;
  for (const pugi::xml_node& element : elements) {
    std::string error;
    if (!ReadRow<T>(element, ++number, rows.emplace_back(), error)) {
      rows.pop_back();
      engine::Log::Error("--------------->{} error<---------------", name);
      engine::Log::Error("{}", error);
    }
  }
  return rows;
}

template <typename Row>
void LoadTable(ConfigManager<Row>& manager, ConfigLoadResult& result) {
  std::string reason;
  if (manager.LoadData(&reason) && !manager.dict().empty()) return;
  if (!result.ok) return;  // the first failure is the one reported
  result.ok = false;
  result.table = Row::kTableName;
  result.file = ConfigLoadManager::TableFile(Row::kTableName);
  result.reason = reason.empty() ? "it holds no usable row" : reason;
}

}  // namespace

std::string ConfigLoadResult::Message() const {
  if (ok) return "all configuration tables loaded";
  return fmt::format("the configuration table {} ({}) cannot be loaded: {}; the game cannot run without it", table,
                     file.string(), reason);
}

std::filesystem::path ConfigLoadManager::TableFile(std::string_view tableName) {
  const std::string resource = fmt::format("Config/{}", tableName);
  return engine::Resources::FindText(resource).value_or(engine::Resources::AssetRoot() / "Config" /
                                                        fmt::format("{}.xml", tableName));
}

ConfigTables& ConfigLoadManager::Tables() { return engine::Engine::Current().Context<ConfigTables>(); }

ConfigLoadResult ConfigLoadManager::LoadLocalConfig() {
  ConfigTables& tables = Tables();
  ConfigLoadResult result;
  LoadTable(tables.playerConfig, result);
  LoadTable(tables.levelConfig, result);
  LoadTable(tables.goldConfig, result);
  LoadTable(tables.armsConfigM, result);
  LoadTable(tables.limitConfigM, result);
  LoadTable(tables.stringConfig, result);
  tables.loaded = result.ok;
  // The save data is loaded before the tables at start-up; its checks against them run now. Tools
  // and table checks load the tables without any save.
  if (tables.loaded && GameDataManager::Instance() != nullptr) GameDataManager::Instance()->RepairAgainstTables();
  return result;
}

template <typename T>
std::optional<std::vector<T>> ConfigLoadManager::Load(std::string* reason) {
  const std::string name(T::kTableName);
  std::optional<std::string> text = engine::Resources::LoadText("Config/" + name);
  if (!text) {
    engine::Log::Error("------读取{}配置文件错误------>", name);
    if (reason != nullptr) *reason = "the file is missing or cannot be read";
    return std::nullopt;
  }
  // The text is ours and outlives the document: parsed where it lies, without a copy of the file.
  pugi::xml_document document;
  const pugi::xml_parse_result parsed = document.load_buffer_inplace(text->data(), text->size());
  return ReadRows<T>(document, parsed, reason);
}

template <typename T>
std::optional<std::vector<T>> ConfigLoadManager::Parse(std::string_view text, std::string* reason) {
  pugi::xml_document document;
  const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
  return ReadRows<T>(document, parsed, reason);
}

template std::optional<std::vector<PlayerConfig>> ConfigLoadManager::Load<PlayerConfig>(std::string*);
template std::optional<std::vector<PlayerConfig>> ConfigLoadManager::Parse<PlayerConfig>(std::string_view,
                                                                                         std::string*);
template std::optional<std::vector<LevelConfig>> ConfigLoadManager::Load<LevelConfig>(std::string*);
template std::optional<std::vector<LevelConfig>> ConfigLoadManager::Parse<LevelConfig>(std::string_view, std::string*);
template std::optional<std::vector<GoldConfig>> ConfigLoadManager::Load<GoldConfig>(std::string*);
template std::optional<std::vector<GoldConfig>> ConfigLoadManager::Parse<GoldConfig>(std::string_view, std::string*);
template std::optional<std::vector<armsConfig>> ConfigLoadManager::Load<armsConfig>(std::string*);
template std::optional<std::vector<armsConfig>> ConfigLoadManager::Parse<armsConfig>(std::string_view, std::string*);
template std::optional<std::vector<limitConfig>> ConfigLoadManager::Load<limitConfig>(std::string*);
template std::optional<std::vector<limitConfig>> ConfigLoadManager::Parse<limitConfig>(std::string_view, std::string*);
template std::optional<std::vector<StringConfig>> ConfigLoadManager::Load<StringConfig>(std::string*);
template std::optional<std::vector<StringConfig>> ConfigLoadManager::Parse<StringConfig>(std::string_view,
                                                                                         std::string*);

}  // namespace game
