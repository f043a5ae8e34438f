#include "runtime/IniFile.h"

std::string classIniFile::GetIniKey(const std::string& strSection, const std::string& strKey) const {
  return KeyIn(rt::profile::Document::read(path_), strSection, strKey);
}

std::string classIniFile::KeyIn(const rt::profile::Document& file, const std::string& strSection,
                                const std::string& strKey) {
  // The value comes in a buffer of blanks: trimming takes its leading blanks, while the end of
  // the value stops the trimming from the right, so the trailing blanks of a quoted value stay.
  std::string v = file.value(strSection, strKey, 1024).value_or("");
  std::size_t b = v.find_first_not_of(' ');
  if (b == std::string::npos) return {};
  v = v.substr(b);
  std::erase(v, '\0');
  return v;
}

void classIniFile::WriteIniKey(const std::string& strSection, const std::string& strKey,
                               const std::string& strValue) const {
  rt::profile::writeString(strSection, strKey, strValue, path_);
}

std::string classIniFile::DelIniKey(const std::string& SectionName, const std::string& KeyWord) const {
  rt::profile::writeString(SectionName, KeyWord, std::nullopt, path_);
  return {};
}

std::string classIniFile::DelIniSec(const std::string& SectionName) const {
  rt::profile::deleteSection(SectionName, path_);
  return {};
}

std::string classIniFile::JoinPath(std::string folder, std::string file) {
  while (!folder.empty() && folder.back() == '/') folder.pop_back();
  std::size_t lead = file.find_first_not_of('/');
  file = lead == std::string::npos ? std::string() : file.substr(lead);
  return folder + "/" + file;
}
