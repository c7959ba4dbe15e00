// What every record built from the definition text shares: one field per key, named after the
// key. Every record lists its keys through VisitFields, bases first, so that reading, writing and
// inspection all walk the same table; a field's default is its member initialiser and nothing
// else, so it is written once.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "skin/SkinIni.h"
#include "skin/SkinTypes.h"

namespace tavlox::skin {

// One call per key; `key` is the key as the text spells it.
class FieldVisitor {
 public:
  virtual ~FieldVisitor() = default;
  virtual void Integer(const char* key, int32_t& value) = 0;
  virtual void PictureIndex(const char* key, int32_t& value) = 0;
  virtual void Color(const char* key, SkinColor& value) = 0;
  virtual void Boolean(const char* key, bool& value) = 0;
  virtual void Point(const char* key, SkinPoint& value) = 0;
  virtual void Rect(const char* key, SkinRect& value) = 0;
  virtual void String(const char* key, std::string& value) = 0;
  virtual void FontStyles(const char* key, uint8_t& value) = 0;
  virtual void Word(const char* key, SkinAlignment& value) = 0;
  virtual void Word(const char* key, StretchType& value) = 0;
  virtual void Word(const char* key, MorphKind& value) = 0;
  virtual void Word(const char* key, InactiveEffect& value) = 0;
  virtual void Word(const char* key, SkinCommand& value) = 0;
  virtual void Word(const char* key, FramesPlacement& value) = 0;
  virtual void Word(const char* key, RegulatorKind& value) = 0;
  virtual void Word(const char* key, GaugeKind& value) = 0;
};

class SkinRecord {
 public:
  SkinRecord() = default;
  explicit SkinRecord(std::string recordName) : name(std::move(recordName)) {}
  virtual ~SkinRecord() = default;
  SkinRecord(const SkinRecord&) = default;
  SkinRecord& operator=(const SkinRecord&) = default;

  // The record's name; objects and controls read their keys from the section of that name.
  std::string name;

  virtual const char* ClassName() const = 0;
  virtual void VisitFields(FieldVisitor&) {}
  // Fix-ups that depend on several keys, after all keys have been read.
  virtual void AfterRead() {}
  // Sets every key to its default; the name stays.
  virtual void ResetToDefaults() = 0;

  // Reads every key from `section`: a missing key, or a number that does not read, gives the
  // key's default.
  void LoadFromIni(const SkinIni& ini, std::string_view section);
  // Writes every key into `section` with the writer's words.
  void SaveToIni(SkinIni& ini, std::string_view section);
};

// The base of each record class `Self` deriving from `Base`: its defaults are those of a freshly
// made `Self`.
template <class Self, class Base>
class RecordDefaults : public Base {
 public:
  using Base::Base;
  void ResetToDefaults() override {
    std::string keep = std::move(this->name);
    static_cast<Self&>(*this) = Self();
    this->name = std::move(keep);
  }
};

}  // namespace tavlox::skin
