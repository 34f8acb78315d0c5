// The usage events waiting for the server, kept in a file of the data folder (one JSON line per
// event) so that neither a crash nor a kill loses what was recorded.
#pragma once
#include <cstddef>
#include <cstdio>
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace game::analytics {

// Attrs — an event's attributes in the order they were given.
using Attrs = std::vector<std::pair<std::string, std::string>>;

// Event — one recorded usage event as it is queued and sent.
struct Event {
  std::string id;    // random UUID v4 text: the server stores each id once
  std::string name;  // the event name ("Level", "ShowAD" …)
  Attrs attrs;
  std::string time;  // local time "YYYY-MM-DD HH:MM:SS"
  int player = 0;    // the player id of the progress record
};

// One line of the queue file (no line feed); the JSON object the server receives.
std::string to_line(const Event& e);
// The event of a line; false for a line that is not one (a torn last line, a hand edit).
bool from_line(const std::string& line, Event& out);

// EventQueue — the events not yet acknowledged, oldest first, mirrored in the queue file.
class EventQueue {
 public:
  static constexpr const char* kFile = "analytics_queue.jsonl";

  // Reads the queue file (unreadable lines are dropped with a warning); max bounds the queue.
  void load(std::size_t max);
  // Adds an event (dropping the oldest beyond the bound); it reaches the file at the next flush.
  void push(Event e);
  // Appends the events pushed since the last flush to the file (rewriting it when the bound dropped some).
  void flush();
  // Removes the events with these ids. The file keeps them until the queue empties or compact()
  // (rewriting a full queue costs a frame; a crash in between only sends them again, and the
  // server skips an id it has).
  void remove(const std::vector<std::string>& ids);
  // Rewrites the file without the removed or dropped events (at a clean quit).
  void compact();

  const std::deque<Event>& events() const { return events_; }
  std::size_t unflushed() const { return unflushed_; }

 private:
  void bound();
  void report_drops();  // one log line for the events dropped since the last one
  void rewrite();

  std::deque<Event> events_;
  std::size_t max_ = 10000;
  std::size_t unflushed_ = 0;  // events at the back not yet in the file
  bool dirty_ = false;         // the file holds events that are gone: rewrite instead of append
  bool stale_ = false;         // the file still holds acknowledged or dropped events (appends stay right)
  std::size_t on_file_ = 0;    // lines the file holds
  std::size_t dropped_ = 0;    // events dropped by the bound, not yet logged
  // FileCloser — closes the append handle.
  struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
  };
  std::unique_ptr<std::FILE, FileCloser> append_;  // the queue file opened for appending, kept between frames
};

}  // namespace game::analytics
