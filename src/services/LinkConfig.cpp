/*
 * Reads the link settings from JSON and hands back either a complete LinkConfig or the first error
 * found. Load fetches the file's text and passes it to Parse, which walks a table that ties each
 * key to a member and a kind of check. Table and section must match exactly, as a missing key and
 * an unknown one are both errors. A new link therefore needs its member, its table row and its key
 * in the file together.
 */
#include "services/LinkConfig.h"

#include <utility>

#include "platform/core/Json.h"
#include "platform/scene/ContentError.h"
#include "services/ServicesConfig.h"
#include "services/WebAddress.h"

namespace {

// TEXT accepts any string, the empty one included. ADDRESS must be a web address as it stands,
// SITE_PREFIX only once a suffix is added.
enum class Kind { TEXT, ADDRESS, SITE_PREFIX };

struct Field {
  const char* key;
  std::string LinkConfig::*value;
  Kind kind;
};

constexpr Field FIELDS[] = {
    {"appStoreHost", &LinkConfig::appStoreHost, Kind::ADDRESS},
    {"appleId", &LinkConfig::appleId, Kind::TEXT},
    {"appStoreDeveloperPageJapan", &LinkConfig::appStoreDeveloperPageJapan, Kind::ADDRESS},
    {"appStoreDeveloperPage", &LinkConfig::appStoreDeveloperPage, Kind::ADDRESS},
    {"googlePlayHost", &LinkConfig::googlePlayHost, Kind::ADDRESS},
    {"googlePlayDeveloperId", &LinkConfig::googlePlayDeveloperId, Kind::TEXT},
    {"marketplaceSitePrefix", &LinkConfig::marketplaceSitePrefix, Kind::SITE_PREFIX},
    {"asin", &LinkConfig::asin, Kind::TEXT},
    {"makerBrand", &LinkConfig::makerBrand, Kind::TEXT},
    {"privacyPolicy", &LinkConfig::privacyPolicy, Kind::ADDRESS},
    {"shortUrlAndroid", &LinkConfig::shortUrlAndroid, Kind::ADDRESS},
    {"shortUrlIos", &LinkConfig::shortUrlIos, Kind::ADDRESS},
    {"shortUrlIosEnglish", &LinkConfig::shortUrlIosEnglish, Kind::ADDRESS},
    {"socialNetworkHost", &LinkConfig::socialNetworkHost, Kind::ADDRESS},
    {"gamePage", &LinkConfig::gamePage, Kind::ADDRESS},
};

}  // namespace

oil::Result<LinkConfig> LinkConfig::Parse(const std::string& json, const std::string& file) {
  // With exceptions turned off, broken JSON comes back as a discarded value, which is tested next.
  oil::Json root = oil::Json::parse(json, nullptr, false);
  if (root.is_discarded()) return oil::Error{oil::ContentError(file, "", "not valid JSON")};
  const std::string section = std::string("/") + SECTION;
  if (!root.is_object() || !root.contains(SECTION))
    return oil::Error{oil::ContentError(file, section, "missing")};
  const oil::Json& links = root.at(SECTION);
  if (!links.is_object()) return oil::Error{oil::ContentError(file, section, "expected an object")};

  LinkConfig config;
  for (const Field& field : FIELDS) {
    const std::string place = section + "/" + field.key;
    if (!links.contains(field.key)) return oil::Error{oil::ContentError(file, place, "missing")};
    const oil::Json& value = links.at(field.key);
    // Tested before get, which would throw on a value of another type.
    if (!value.is_string()) return oil::Error{oil::ContentError(file, place, "expected a string")};
    std::string text = value.get<std::string>();
    // A site prefix ends where the regional suffix begins ("https://www.market.").
    bool address = field.kind == Kind::ADDRESS       ? WebAddress::IsWeb(text)
                   : field.kind == Kind::SITE_PREFIX ? WebAddress::IsWeb(text + "com")
                                                     : true;
    if (!address) return oil::Error{oil::ContentError(file, place, "expected an http(s) address")};
    // The text is stored as the file has it; the "com" was added for the check only.
    config.*field.value = std::move(text);
  }
  // Runs after the required keys, so a misspelt key is reported as missing under its right name
  // before the wrong one is noticed.
  for (const auto& [key, value] : links.items()) {
    bool known = false;
    for (const Field& field : FIELDS) known = known || key == field.key;
    if (!known) return oil::Error{oil::ContentError(file, section + "/" + key, "unknown key")};
  }
  return config;
}

oil::Result<LinkConfig> LinkConfig::Load() {
  auto file = ServicesConfig::Read();
  if (!file) return oil::Error{file.error()};
  return Parse(file->text, file->name);
}
