// Loading and saving the progress record: the save file, its backup and damaged files. The save
// may be a symbolic link (to a synced folder, say): the file it points to is the save, and the
// backup and the damaged copy are kept beside that file.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>

#include "core/hooks.h"
#include "core/jd_json.h"
#include "core/yxsj.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "engine/storage.h"

namespace game {
namespace {
using Place = eng::Storage::Place;

// A file kept beside the save, named after it: "wjsj.json" + ".bak" next to the file the save
// really is.
std::string beside(const Place& save, std::string_view sibling) {
  return save.path + std::string(sibling.substr(std::string_view(yxsj::kSaveFile).size()));
}

std::optional<JD> from_backup(const std::string& backup) {
  if (!eng::Storage::is_file(backup)) return std::nullopt;
  const auto text = eng::Storage::read_file(backup);
  auto record = text ? from_save_text(*text) : std::nullopt;
  if (record)
    eng::Log::warn("progress restored from " + backup + " (saved " + record->jlsj + ")");
  else
    eng::Log::error(backup + " is damaged as well");
  return record;
}

// A save file that holds no record: kept aside before any save replaces it, then the backup.
std::optional<JD> recover_damaged(const Place& save, const std::optional<std::string>& text) {
  const std::string kept = beside(save, yxsj::kCorruptFile);
  if (text && eng::Storage::write_file(kept, *text))
    eng::Log::error(save.path + " cannot be read; kept as " + kept);
  else
    eng::Log::error(save.path + " cannot be read, nor kept aside");
  return from_backup(beside(save, yxsj::kBackupFile));
}

// Credits the time since the last save and runs the day start on a later calendar day.
void catch_up(JD& jd, const eng::LocalTime& now) {
  const auto saved = eng::LocalTime::parse(jd.jlsj);
  if (!saved) {
    eng::Log::warn("progress: last-save time '" + jd.jlsj + "' is not a time; no absence or day start");
    return;
  }
  const std::int64_t away = std::llabs(now.to_seconds() - saved->to_seconds());
  yxsj::lxsj = static_cast<int>(std::min<std::int64_t>(away, std::numeric_limits<int>::max()));
  if (yxsj::lxsj > 0) yxsj::lxcz(yxsj::lxsj);
  // Calendar days, year included: a save on 31 December starts a new day on 1 January.
  if (now.day_number() > saved->day_number()) jd.xyt();
}
}  // namespace

void yxsj::jzjd() {
  lxsj = 0;
  file_intact_ = false;
  const Place save = eng::Storage::locate(kSaveFile);
  std::optional<JD> loaded;
  switch (save.kind) {
    case Place::Kind::File: {
      const auto text = eng::Storage::read_file(save.path);
      if (text) loaded = from_save_text(*text);
      file_intact_ = loaded.has_value();
      if (!loaded) loaded = recover_damaged(save, text);
      break;
    }
    case Place::Kind::Unreachable:
      // Whatever the link stands for may be the player's real record, out of reach for now: it is
      // left as it is, and no save of this run goes over it (Storage refuses to write there).
      eng::Log::error(std::string(kSaveFile)
                          .append(" cannot be read: ")
                          .append(save.error)
                          .append("; it is left as it is and this run's progress is not saved"));
      loaded = from_backup(beside(save, kBackupFile));
      break;
    case Place::Kind::Absent:
      if (eng::Storage::is_file(beside(save, kBackupFile))) {
        eng::Log::error(std::string(kSaveFile).append(" is missing but a backup exists"));
        loaded = from_backup(beside(save, kBackupFile));
      }
      break;
  }

  if (!loaded) {
    // A first run (or nothing left to recover): a new record, saved at once.
    if (save.kind != Place::Kind::Absent) eng::Log::error("no usable save; starting a new progress record");
    jd = std::make_unique<JD>();
    call_hook(hooks().server_new_id);  // a new player id, checked with the score server
    bcjd();
    return;
  }
  jd = std::make_unique<JD>(std::move(*loaded));
  const eng::LocalTime now = eng::Clock::now();
  catch_up(*jd, now);
  jd->qdjc();
  // The record is now up to date as of this moment, though not saved until the next save: that
  // save compares its day with this one, so the day start run here is not run twice.
  jd->jlsj = now.to_text();
}

void yxsj::bcjd() {
  if (!jd) return;
  const eng::LocalTime now = eng::Clock::now();
  // A save on a later calendar day than the last one (a session across midnight): the day start
  // and the streak check run first, as the next load would have run them.
  const auto last = eng::LocalTime::parse(jd->jlsj);
  if (last && now.day_number() > last->day_number()) {
    jd->xyt();
    jd->qdjc();
  }
  jd->jlsj = now.to_text();
  const Place save = eng::Storage::locate(kSaveFile);
  if (save.kind == Place::Kind::Unreachable) return;  // said once at load
  const std::string text = to_save_text(*jd);
  // The intact save becomes the backup by a rename, so a save costs one durable write. A crash
  // right after it leaves no save file but the backup, which the next load takes up. A damaged
  // file (already kept aside) never replaces the good backup.
  if (file_intact_ && save.kind == Place::Kind::File) eng::Storage::rename_file(save.path, beside(save, kBackupFile));
  file_intact_ = eng::Storage::write(kSaveFile, text);
  if (!file_intact_) eng::Log::error("progress not saved");
}

}  // namespace game
