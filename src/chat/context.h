#pragma once

namespace suiming {

class Clock;
class HostApi;
class HttpTransport;
class Store;
class Tasks;
struct Jobs;
struct PluginOptions;

// What a feature is handed in place of globals. It outlives every task, and any thread may use it.
struct Context {
  const HostApi& host;
  Store& store;
  Clock& clock;
  HttpTransport& http;
  Tasks& tasks;
  Jobs& jobs;
  const PluginOptions& options;
};

}  // namespace suiming
