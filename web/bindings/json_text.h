#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

// JSON written for the page's script: strings escaped, and lists and
// objects joined from items already written.
namespace morvo::web {

inline std::string jsonString(std::string_view text) {
  std::string json = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      json += '\\';
      json += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned char>(c));
      json += escape;
    } else {
      json += c;
    }
  }
  return json + '"';
}

inline std::string jsonJoined(char open, const std::vector<std::string>& items, char close) {
  std::string json(1, open);
  for (const std::string& item : items) {
    if (json.size() > 1) json += ',';
    json += item;
  }
  return json + close;
}

inline std::string jsonArray(const std::vector<std::string>& items) {
  return jsonJoined('[', items, ']');
}
inline std::string jsonObject(const std::vector<std::string>& members) {
  return jsonJoined('{', members, '}');
}
inline std::string jsonBool(bool value) { return value ? "true" : "false"; }
inline std::string jsonMember(std::string_view name, const std::string& value) {
  return jsonString(name) + ':' + value;
}

}  // namespace morvo::web
