#pragma once

// Makes a struct a record by listing, once and in order, the fields that are stored and sent.
// Their names are the keys; "base/Record.h" does the reading and writing.
#define FIELDS(...)                                        \
  static constexpr const char* kFieldNames = #__VA_ARGS__; \
  void VisitFields(auto&& visit) { visit(__VA_ARGS__); }   \
  void VisitFields(auto&& visit) const { visit(__VA_ARGS__); }
