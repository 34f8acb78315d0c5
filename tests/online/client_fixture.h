// ClientTest: one score server client on an object of a bare scene, talking to the scripted fake
// server, with a fresh progress record, data folder, clock and seed; frames run as the app runs them.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/xt.h"
#include "core/yxsj.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/storage.h"
#include "game/reset.h"
#include "online/net/fake_http.h"
#include "online/php_sql.h"

namespace game::test {

class ClientTest : public ::testing::Test {
 protected:
  using Reply = net::FakeHttp::Reply;
  // An answer with this status and text, after a delay of game seconds.
  static Reply says(long status, std::string body, double delay = 0) {
    Reply r;
    r.status = status;
    r.body = std::move(body);
    r.delay = delay;
    return r;
  }
  // No answer: the transport failed with this text.
  static Reply fails(std::string error) {
    Reply r;
    r.error = std::move(error);
    return r;
  }
  // No answer ever: the request times out.
  static Reply silent() {
    Reply r;
    r.hold = true;
    return r;
  }

  void SetUp() override {
    reset_run_state();
    php_sql::reset_settings();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = std::filesystem::temp_directory_path() /
           ("quillaby_online_" + std::to_string(::getpid()) + "_" + info->test_suite_name() + "_" + info->name());
    std::filesystem::remove_all(dir_);
    eng::Storage::set_root(dir_.string());
    eng::Clock::set(*eng::LocalTime::parse("2026-12-23T10:00:00"));
    eng::Random::seed(1);
    eng::Log::set_sink([this](eng::LogLevel level, std::string_view m) {
      log.emplace_back(m);
      if (level == eng::LogLevel::Error) errors.emplace_back(m);
    });
    php_sql::use_http(fake);
    yxsj::jd = std::make_unique<JD>();
    yxsj::jd->id = 123456;
    scene_ = std::make_unique<eng::Scene>();
    root_ = &scene_->create("root");
    client_ = &root_->add_component<php_sql>();
  }
  void TearDown() override {
    scene_.reset();
    eng::Log::set_sink(nullptr);
    php_sql::reset_settings();
    reset_run_state();
    std::filesystem::remove_all(dir_);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      eng::Time::tick();
      eng::Clock::advance(eng::Time::delta_time());
      scene_->update();
    }
  }
  void seconds(double s) { frames(static_cast<int>(s * 60) + 1); }
  // The requests sent with this "cz", oldest first.
  std::vector<net::FakeHttp::Sent> sent(const std::string& cz) const {
    std::vector<net::FakeHttp::Sent> out;
    for (const auto& s : fake->sent)
      if (s.field("cz") == cz) out.push_back(s);
    return out;
  }
  // The names of a request's fields in order.
  static std::vector<std::string> names(const net::FakeHttp::Sent& s) {
    std::vector<std::string> out;
    for (const auto& [k, v] : s.form) out.push_back(k);
    return out;
  }
  php_sql& client() { return *client_; }

  std::shared_ptr<net::FakeHttp> fake = std::make_shared<net::FakeHttp>();
  std::vector<std::string> log;     // every line logged
  std::vector<std::string> errors;  // the error lines among them
  std::unique_ptr<eng::Scene> scene_;
  eng::GameObject* root_ = nullptr;
  php_sql* client_ = nullptr;
  std::filesystem::path dir_;
};

}  // namespace game::test
