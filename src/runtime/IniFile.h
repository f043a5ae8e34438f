#pragma once
// The INI file helper: a path, and keys read and written through the profile functions. Every
// call goes to the file; no member reports a failure.
#include <string>

#include "runtime/ProfileFile.h"

class classIniFile {
 public:
  void setINIFileName(const std::string& path) { path_ = path; }
  const std::string& INIFileName() const { return path_; }

  // The key's value, trimmed; "" for a missing file, section or key. Values are cut to 1023
  // code-page bytes.
  std::string GetIniKey(const std::string& strSection, const std::string& strKey) const;
  void WriteIniKey(const std::string& strSection, const std::string& strKey, const std::string& strValue) const;
  std::string DelIniKey(const std::string& SectionName, const std::string& KeyWord) const;
  std::string DelIniSec(const std::string& SectionName) const;

  // A key's value as GetIniKey gives it, from a file read once for many keys.
  static std::string KeyIn(const rt::profile::Document& file, const std::string& strSection, const std::string& strKey);

  // Folder and file joined with exactly one separator between them.
  static std::string JoinPath(std::string folder, std::string file);

 private:
  std::string path_;
};
