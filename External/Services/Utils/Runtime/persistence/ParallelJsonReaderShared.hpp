#pragma once
#include <cstdint>
#include <memory>

#include "External/Services/Utils/Runtime/persistence/JsonSettings.hpp"
#include "engine/async/AsyncSemaphore.hpp"

// Options of the reader's parallel loops.
struct ParallelOptions {
  int32_t maxDegreeOfParallelism = 1;
};

// The shared state of ParallelJsonReader, made once per engine context on first use (main thread)
// and never replaced. Reads hold it by shared_ptr, so their pool work may outlive the context.
struct ParallelJsonReaderShared {
  std::shared_ptr<const JsonContractResolver> contractResolver;
  JsonSettings settingsIndented;
  JsonSettings settingsNotIndented;
  // Admits one conversion phase at a time across every parallel read.
  std::shared_ptr<Engine::AsyncSemaphore> parallelParseGate;
  ParallelOptions parallelOpts;

  static const std::shared_ptr<ParallelJsonReaderShared>& Get();
  // min(max(1, processor count), 2): the conversion degree of every parallel read.
  static int32_t MaxDegreeOfParallelism();
};
