// The loader's whole path over a save file of any content, as a start of the game runs it: read
// and check the file (a damaged one kept aside), credit the time away, run the day start and the
// sign-in check, load the saved level, then save again. Whatever the file held, a record comes
// out with every number within its range, and the file written after it loads.
#include <fstream>

#include "core/yxsj.h"
#include "engine/clock.h"
#include "engine/random.h"
#include "engine/resources.h"
#include "engine/storage.h"
#include "fuzz/save_bounds.h"

namespace {

void set_up_once() {
  static const bool once = [] {
    fuzz::quiet_log();
    eng::Storage::set_root(fuzz::scratch_dir("save_load").string());
    eng::Resources::set_root(QUILLABY_RESOURCE_DIR);
    return true;
  }();
  (void)once;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  set_up_once();
  using game::yxsj;
  for (const char* f : {yxsj::kSaveFile, yxsj::kBackupFile, yxsj::kCorruptFile}) eng::Storage::remove(f);
  {
    std::ofstream out(eng::Storage::path_of(yxsj::kSaveFile), std::ios::binary);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  // A fixed evening, so the saved time decides the absence and whether a new day starts.
  eng::Clock::set(*eng::LocalTime::parse("2026-06-15T21:30:00"));
  eng::Random::seed(1);
  yxsj::reset();

  yxsj::jzjd();
  fuzz::require(yxsj::jd != nullptr, "a load always leaves a progress record");
  fuzz::require_within_bounds(*yxsj::jd);
  yxsj::jzgksj(yxsj::jd->dqgk);
  yxsj::bcjd();
  const auto written = eng::Storage::read(yxsj::kSaveFile);
  fuzz::require(written.has_value(), "a load is followed by a save");
  const auto again = game::from_save_text(*written);
  fuzz::require(again.has_value(), "the save written after a load reads back");
  fuzz::require_within_bounds(*again);
  yxsj::reset();
  return 0;
}
