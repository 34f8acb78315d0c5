// Loading and saving the progress record: the save file, its backup and damaged files.
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <optional>

#include "core/jd_json.h"
#include "core/yxsj.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "engine/storage.h"

namespace game {
namespace {
std::optional<JD> read_record(const char* name) {
  const auto text = eng::Storage::read(name);
  return text ? from_save_text(*text) : std::nullopt;
}

std::optional<JD> from_backup() {
  if (!eng::Storage::exists(yxsj::kBackupFile)) return std::nullopt;
  auto backup = read_record(yxsj::kBackupFile);
  if (backup)
    eng::Log::warn(std::string("progress restored from ") + yxsj::kBackupFile + " (saved " + backup->jlsj + ")");
  else
    eng::Log::error(std::string(yxsj::kBackupFile) + " is damaged as well");
  return backup;
}

// The intact save becomes the backup by a rename, so a save costs one durable write. A crash
// right after it leaves no save file but the backup, which the next load takes up.
void keep_as_backup() {
  std::error_code ec;
  std::filesystem::rename(eng::Storage::path_of(yxsj::kSaveFile), eng::Storage::path_of(yxsj::kBackupFile), ec);
  if (ec) eng::Log::warn(std::string("cannot keep ") + yxsj::kBackupFile + ": " + ec.message());
}
}  // namespace

void yxsj::jzjd() {
  lxsj = 0;
  file_intact_ = false;
  std::optional<JD> loaded;
  if (eng::Storage::exists(kSaveFile)) {
    loaded = read_record(kSaveFile);
    file_intact_ = loaded.has_value();
    if (!loaded) {
      // Keep the damaged file before any save replaces it, then fall back to the last good copy.
      if (eng::Storage::copy(kSaveFile, kCorruptFile))
        eng::Log::error(std::string(kSaveFile) + " cannot be read; kept as " + kCorruptFile);
      else
        eng::Log::error(std::string(kSaveFile) + " cannot be read, nor kept aside");
      loaded = from_backup();
    }
  } else if (eng::Storage::exists(kBackupFile)) {
    eng::Log::error(std::string(kSaveFile) + " is missing but a backup exists");
    loaded = from_backup();
  }

  if (!loaded) {
    // A first run (or nothing left to recover): a new record, saved at once.
    if (eng::Storage::exists(kSaveFile)) eng::Log::error("no usable save; starting a new progress record");
    jd = std::make_unique<JD>();
    bcjd();
    return;
  }
  jd = std::make_unique<JD>(std::move(*loaded));

  const eng::LocalTime now = eng::Clock::now();
  const auto saved = eng::LocalTime::parse(jd->jlsj);
  if (saved) {
    const std::int64_t away = std::llabs(now.to_seconds() - saved->to_seconds());
    lxsj = static_cast<int>(std::min<std::int64_t>(away, std::numeric_limits<int>::max()));
    if (lxsj > 0) lxcz(lxsj);
    // Calendar days, year included: a save on 31 December starts a new day on 1 January.
    if (now.day_number() > saved->day_number()) jd->xyt();
  } else {
    eng::Log::warn("progress: last-save time '" + jd->jlsj + "' is not a time; no absence or day start");
  }
  jd->qdjc();
}

void yxsj::bcjd() {
  if (!jd) return;
  jd->jlsj = eng::Clock::now().to_text();
  const std::string text = to_save_text(*jd);
  // A damaged file (already kept aside) never replaces the good backup.
  if (file_intact_ && eng::Storage::exists(kSaveFile)) keep_as_backup();
  file_intact_ = eng::Storage::write(kSaveFile, text);
  if (!file_intact_) eng::Log::error("progress not saved");
}

}  // namespace game
