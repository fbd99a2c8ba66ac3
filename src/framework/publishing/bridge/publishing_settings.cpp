/*
 * Reads the advertising key and checks that it has exactly 9 characters, each a digit or a letter
 * from a to f.
 */
#include "framework/publishing/bridge/publishing_settings.h"

namespace Korvalo::Systems::Publishing {

void PublishingSettings::Read(const Engine::DataReader& reader) {
  reader.Read("appKey", appKey);
  reader["appKey"].Check(
      appKey.size() == 9 && appKey.find_first_not_of("0123456789abcdef") == std::string::npos,
      "must be 9 lower-case hexadecimal digits");
}

}  // namespace Korvalo::Systems::Publishing
