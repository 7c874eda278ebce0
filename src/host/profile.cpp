#include "host/profile.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "host/attributes.h"
#include "host/names.h"
#include "host/path.h"
#include "runtime/error.h"
#include "runtime/files.h"
#include "runtime/text.h"

namespace fs = std::filesystem;

namespace host {
namespace {

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

struct Line {
  std::string text;
  enum Kind { Other, Section, Key } kind = Other;
  std::string name;   // section or key name, trimmed
  std::string value;  // a key's value, trimmed
};

Line classify(std::string text) {
  Line line;
  std::string_view t = trim(text);
  if (!t.empty() && t.front() == '[') {
    std::size_t close = t.find(']');
    line.kind = Line::Section;
    line.name = trim(t.substr(1, close == t.npos ? t.npos : close - 1));
  } else if (!t.empty() && t.front() != ';') {
    std::size_t eq = t.find('=');
    if (eq != t.npos) {
      line.kind = Line::Key;
      line.name = trim(t.substr(0, eq));
      line.value = trim(t.substr(eq + 1));
    }
  }
  line.text = std::move(text);
  return line;
}

struct Profile {
  std::vector<Line> lines;
  std::string eol = "\r\n";
};

std::optional<Profile> load(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A mark another editor left at the start would otherwise hide the first section's name.
  runtime::asCodePageText(bytes);
  Profile p;
  if (!bytes.empty() && bytes.find("\r\n") == bytes.npos) p.eol = "\n";
  // Another editor may have left lone CRs, or CRs doubled before the LF.
  for (std::string& text : runtime::textLines(bytes)) p.lines.push_back(classify(std::move(text)));
  return p;
}

// The line of the section's header, or npos.
std::size_t findSection(const Profile& p, std::string_view section) {
  for (std::size_t i = 0; i < p.lines.size(); ++i)
    if (p.lines[i].kind == Line::Section && namesEqual(p.lines[i].name, trim(section))) return i;
  return std::string::npos;
}

// One past the section's last line (the next header or the end of the file).
std::size_t sectionEnd(const Profile& p, std::size_t header) {
  std::size_t i = header + 1;
  while (i < p.lines.size() && p.lines[i].kind != Line::Section) ++i;
  return i;
}

std::size_t findKey(const Profile& p, std::size_t header, std::string_view key) {
  for (std::size_t i = header + 1, end = sectionEnd(p, header); i < end; ++i)
    if (p.lines[i].kind == Line::Key && namesEqual(p.lines[i].name, trim(key))) return i;
  return std::string::npos;
}

std::string unquote(std::string value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front())
    return value.substr(1, value.size() - 2);
  return value;
}

std::string cutValue(std::string value, std::size_t bufferSize) {
  if (bufferSize == 0) return "";
  if (value.size() > bufferSize - 1) value.resize(bufferSize - 1);
  return value;
}

std::string cutList(std::string list, std::size_t bufferSize) {
  if (list.size() + 1 <= bufferSize) return list;
  return bufferSize < 2 ? std::string() : list.substr(0, bufferSize - 2);
}

std::optional<fs::path> profileFile(std::string_view fileName, runtime::PathUse use) {
  try {
    return resolve(fileName, use);
  } catch (const runtime::Error&) {
    return std::nullopt;
  }
}

}  // namespace

std::string GetPrivateProfileString(std::optional<std::string_view> section,
                                    std::optional<std::string_view> key,
                                    std::string_view defaultValue, std::string_view fileName,
                                    std::size_t bufferSize) {
  std::string fallback(defaultValue);
  while (!fallback.empty() && fallback.back() == ' ') fallback.pop_back();
  auto file = profileFile(fileName, runtime::PathUse::Read);
  std::optional<Profile> p = file ? load(*file) : std::nullopt;
  if (!section) {
    std::string names;
    if (p)
      for (const auto& line : p->lines)
        if (line.kind == Line::Section) names += line.name + '\0';
    return cutList(std::move(names), bufferSize);
  }
  std::size_t header = p ? findSection(*p, *section) : std::string::npos;
  if (!key) {
    std::string names;
    if (header != std::string::npos)
      for (std::size_t i = header + 1, end = sectionEnd(*p, header); i < end; ++i)
        if (p->lines[i].kind == Line::Key) names += p->lines[i].name + '\0';
    return cutList(std::move(names), bufferSize);
  }
  std::size_t at = header == std::string::npos ? header : findKey(*p, header, *key);
  if (at == std::string::npos) return cutValue(std::move(fallback), bufferSize);
  return cutValue(unquote(p->lines[at].value), bufferSize);
}

bool WritePrivateProfileString(std::string_view section, std::optional<std::string_view> key,
                               std::optional<std::string_view> value, std::string_view fileName) {
  std::optional<fs::path> file;
  try {
    file = resolve(fileName, runtime::PathUse::Create);
  } catch (const runtime::Error&) {
    return false;
  }
  std::error_code ec;
  if (fs::exists(*file, ec) && (attributesOf(*file) & vbReadOnly)) return false;
  Profile p = load(*file).value_or(Profile{});
  std::size_t header = findSection(p, section);
  if (!key || !value) {
    // Deleting what is not there leaves the file alone (and makes none).
    std::size_t at = header == std::string::npos || !key ? header : findKey(p, header, *key);
    if (at == std::string::npos) return true;
  }
  if (!key) {
    if (header != std::string::npos)
      p.lines.erase(p.lines.begin() + static_cast<std::ptrdiff_t>(header),
                    p.lines.begin() + static_cast<std::ptrdiff_t>(sectionEnd(p, header)));
  } else if (!value) {
    std::size_t at = header == std::string::npos ? header : findKey(p, header, *key);
    if (at != std::string::npos) p.lines.erase(p.lines.begin() + static_cast<std::ptrdiff_t>(at));
  } else {
    std::string keyText(trim(*key));
    if (header == std::string::npos) {
      if (!p.lines.empty() && !trim(p.lines.back().text).empty()) p.lines.push_back(classify(""));
      p.lines.push_back(classify("[" + std::string(trim(section)) + "]"));
      p.lines.push_back(classify(keyText + "=" + std::string(*value)));
    } else if (std::size_t at = findKey(p, header, keyText); at != std::string::npos) {
      p.lines[at] = classify(p.lines[at].name + "=" + std::string(*value));
    } else {
      // After the section's last non-blank line, so that a blank line before the next one stays.
      std::size_t insert = sectionEnd(p, header);
      while (insert > header + 1 && trim(p.lines[insert - 1].text).empty()) --insert;
      p.lines.insert(p.lines.begin() + static_cast<std::ptrdiff_t>(insert),
                     classify(keyText + "=" + std::string(*value)));
    }
  }
  std::ofstream out(*file, std::ios::binary | std::ios::trunc);
  for (const auto& line : p.lines) out << line.text << p.eol;
  return static_cast<bool>(out.flush());
}

}  // namespace host
