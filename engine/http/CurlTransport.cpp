/*
 * Carries HTTP requests over libcurl on one worker thread while completions stay with the thread
 * that calls Start. Start checks a request, queues an Exchange in Shared under its mutex and wakes
 * the worker. Work configures the exchange, drives it, lets Conclude turn curl's outcome into a
 * response, and Deliver posts that response back to the main thread's queue. There the id is
 * looked up among the completions, so an aborted request, whose entry is gone, is answered by
 * nothing.
 */
#include "engine/http/CurlTransport.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>

#include "engine/context/Context.hpp"

namespace Engine::Ports {

// The mutex guards the two lists, `stopping` and lastId. `multi` is set before the worker starts
// and belongs to it; the other thread uses it just for curl_multi_wakeup, which may be called from
// another thread, and for the cleanup after the join.
struct CurlTransport::Shared {
  std::mutex mutex;
  std::vector<std::unique_ptr<Exchange>> incoming;
  std::vector<uint64_t> aborted;
  bool stopping = false;
  CURLM* multi = nullptr;
  uint64_t lastId = 0;
};

// Owned by Shared::incoming first and by the worker's `running` map later. curl holds raw pointers
// to this object and to its error buffer and request body, so it must keep its address until the
// easy handle is gone; moving the unique_ptr does not change that address.
struct CurlTransport::Exchange {
  uint64_t id = 0;
  HttpRequestData request;
  std::shared_ptr<MainThreadQueue> queue;
  // Weak, so that an answer still queued when the transport is destroyed finds no map and does
  // nothing.
  std::weak_ptr<std::unordered_map<uint64_t, Completion>> completions;
  CURL* easy = nullptr;
  curl_slist* headerList = nullptr;
  HttpResponseData response;
  std::string statusLine;
  bool bodyStarted = false;
  bool bodyTooLarge = false;
  char errorBuffer[CURL_ERROR_SIZE] = {};

  // The easy handle must already be out of the multi handle. The list is freed after it because
  // curl does not copy the list given to CURLOPT_HTTPHEADER. `easy` is null for an exchange the
  // worker had not taken up.
  ~Exchange() {
    if (easy) curl_easy_cleanup(easy);
    curl_slist_free_all(headerList);
  }
};

namespace {

std::string Lower(std::string_view text) {
  // The lambda below takes unsigned char because std::tolower is undefined for negative values.
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

bool HasAuthorization(const HttpRequestData& request) { return FindHeader(request.headers, "Authorization").has_value(); }

bool IsHttps(const std::string& url) { return Lower(url.substr(0, 8)) == "https://"; }

// The request's header lines as sent: "name: value" and a line end each.
size_t HeaderBytes(const HttpRequestData& request) {
  size_t bytes = 0;
  // The two 2s are the colon with its space and the line end: a 6-byte name with a 3-byte value
  // counts 13.
  for (const auto& [name, value] : request.headers) bytes += name.size() + 2 + value.size() + 2;
  return bytes;
}

size_t OnBody(char* data, size_t size, size_t count, void* context) {
  auto* exchange = static_cast<CurlTransport::Exchange*>(context);
  size_t length = size * count;
  exchange->bodyStarted = true;
  std::vector<uint8_t>& body = exchange->response.body;
  // Counts the bytes that really arrive, whatever length the server announced. A body of exactly
  // 32 MiB still passes.
  if (static_cast<int64_t>(body.size() + length) > CurlTransport::kMaxBodyBytes) {
    exchange->bodyTooLarge = true;
    return 0;  // curl ends the exchange with a write error
  }
  body.insert(body.end(), data, data + length);
  return length;
}

size_t OnHeader(char* data, size_t size, size_t count, void* context) {
  auto* exchange = static_cast<CurlTransport::Exchange*>(context);
  size_t length = size * count;
  std::string_view line(data, length);
  // After a redirect, clearing the list leaves the headers of the last answer instead of a mix of
  // both.
  if (line.starts_with("HTTP/")) {  // a new answer (after a redirect or a 100): start over
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
    exchange->statusLine = std::string(line);
    exchange->response.headers.clear();
  } else if (std::optional<HttpHeader> header = ParseHeaderLine(line)) {
    exchange->response.headers.push_back(std::move(*header));
  }
  return length;
}

// Runs on the worker before the handle joins the multi handle. curl copies the string options, but
// not the body behind CURLOPT_POSTFIELDS.
void Configure(CurlTransport::Exchange& exchange, const std::string& proxy) {
  CURL* easy = exchange.easy;
  const HttpRequestData& request = exchange.request;
  curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(easy, CURLOPT_PRIVATE, &exchange);
  // Keeps curl from using signals for its time-outs, which is unsafe in a program with several
  // threads.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, exchange.errorBuffer);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  // Start checks the first URL alone; this extends its https rule to the redirect targets.
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, HasAuthorization(request) ? "https" : "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(CurlTransport::kMaxRedirects));
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, static_cast<long>(CurlTransport::kConnectTimeoutSeconds));
  // Zero or a negative time-out selects the default of 60 s.
  long timeout = request.timeoutSeconds > 0 ? request.timeoutSeconds : CurlTransport::kDefaultTimeoutSeconds;
  curl_easy_setopt(easy, CURLOPT_TIMEOUT, timeout);
  curl_easy_setopt(easy, CURLOPT_PROXY, proxy.c_str());
  // Lets curl stop early on an announced size; OnBody covers a body whose size was not announced.
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(CurlTransport::kMaxBodyBytes));
  curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &exchange);
  curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, OnHeader);
  curl_easy_setopt(easy, CURLOPT_HEADERDATA, &exchange);
  if (request.method == "POST") {
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    // The explicit size lets the body contain zero bytes.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
  } else if (request.method != "GET") {
    curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
  }
  for (const auto& [name, value] : request.headers)
    exchange.headerList = curl_slist_append(exchange.headerList, (name + ": " + value).c_str());
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, exchange.headerList);
}

// What the finished exchange answers, from curl's code and the status.
void Conclude(CurlTransport::Exchange& exchange, CURLcode code) {
  HttpResponseData& response = exchange.response;
  long status = 0;
  curl_easy_getinfo(exchange.easy, CURLINFO_RESPONSE_CODE, &status);
  response.responseCode = status;
  // Tested first: when OnBody stops the exchange, curl reports a general write error, and the flag
  // alone tells the real cause.
  if (exchange.bodyTooLarge || code == CURLE_FILESIZE_EXCEEDED) {
    response.result = HttpResult::DataProcessingError;
    response.error = "The response body is larger than 32 MiB.";
    // Swapping with a temporary frees the memory at once, where clear() would keep the capacity.
    std::vector<uint8_t>().swap(response.body);
  } else if (code == CURLE_OPERATION_TIMEDOUT) {
    response.result = HttpResult::ConnectionError;
    response.error = "Request timeout";
  } else if (code == CURLE_COULDNT_CONNECT) {
    response.result = HttpResult::ConnectionError;
    response.error = "Cannot connect to destination host";
  } else if (code == CURLE_OUT_OF_MEMORY && !exchange.bodyStarted) {
    // What curl answers for a header line above its limit, before any body arrived.
    response.result = HttpResult::DataProcessingError;
    response.error = "The response headers are larger than the transport accepts (100 KiB a header line).";
  } else if (code == CURLE_COULDNT_RESOLVE_HOST) {
    response.result = HttpResult::ConnectionError;
    response.error = "Cannot resolve destination host";
  } else if (code != CURLE_OK) {
    response.result = HttpResult::ConnectionError;
    response.error = exchange.errorBuffer[0] ? exchange.errorBuffer : curl_easy_strerror(code);
  } else if (status >= 400) {
    response.result = HttpResult::ProtocolError;
    response.error = exchange.statusLine.empty() ? StatusLine(status) : exchange.statusLine;
  } else {
    response.result = HttpResult::Success;
  }
}

// Runs on the worker and moves the response out, so it must follow Conclude and run once per
// exchange.
void Deliver(CurlTransport::Exchange& exchange) {
  auto answer = std::make_shared<HttpResponseData>(std::move(exchange.response));
  exchange.queue->Post([completions = exchange.completions, id = exchange.id, answer] {
    auto map = completions.lock();
    if (!map) return;
    auto it = map->find(id);
    if (it == map->end()) return;  // aborted
    // Taken out and erased before the call, so a completion that itself starts or aborts requests
    // finds this entry already gone. `map` keeps the table alive even if the completion destroys
    // the transport.
    IHttpTransport::Completion complete = std::move(it->second);
    map->erase(it);
    complete(std::move(*answer));
  });
}

}  // namespace

CurlTransport::CurlTransport(Options options)
    : options_(std::move(options)),
      completions_(std::make_shared<std::unordered_map<uint64_t, Completion>>()),
      shared_(std::make_shared<Shared>()) {
  static std::once_flag initialised;
  std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  shared_->multi = curl_multi_init();
  // Started last, since Work uses the multi handle and the shared state at once.
  worker_ = std::thread([this] { Work(); });
}

CurlTransport::~CurlTransport() {
  {
    std::lock_guard lock(shared_->mutex);
    shared_->stopping = true;
  }
  // Without the wake-up the join could wait out the worker's poll of up to a second. The multi
  // handle is freed after the join because the worker uses it until it ends.
  curl_multi_wakeup(shared_->multi);
  worker_.join();
  curl_multi_cleanup(shared_->multi);
}

uint64_t CurlTransport::Start(HttpRequestData request, Completion complete) {
  // Refusals bypass the worker and take their ids from refusals_. The top bit keeps those ids
  // apart from the worker's, and Abort strips it again.
  auto refuse = [&](std::string why) {
    HttpResponseData failure = HttpResponseData::Failure(HttpResult::ConnectionError, std::move(why));
    return kRefusalBit | refusals_.Schedule(1, std::move(failure), std::move(complete));
  };
  if (HasAuthorization(request) && !IsHttps(request.url))
    return refuse("Refused to send an Authorization header over plain http; the URL must use https.");
  if (size_t bytes = HeaderBytes(request); bytes > kMaxRequestHeaderBytes)
    return refuse("The request headers are " + std::to_string(bytes) + " bytes, above the " +
                  std::to_string(kMaxRequestHeaderBytes >> 10) + " KiB a request may send; nothing was sent.");
  auto exchange = std::make_unique<Exchange>();
  exchange->request = std::move(request);
  exchange->queue = Context::Current().mainThreadQueue();
  exchange->completions = completions_;
  uint64_t id;
  {
    std::lock_guard lock(shared_->mutex);
    id = exchange->id = ++shared_->lastId;
    shared_->incoming.push_back(std::move(exchange));
  }
  // The worker may finish before this line, but its answer is run from the main thread's queue,
  // which cannot happen while Start occupies that thread. Calling Start from another thread would
  // break this.
  completions_->emplace(id, std::move(complete));
  curl_multi_wakeup(shared_->multi);
  return id;
}

void CurlTransport::Abort(uint64_t id) {
  if (id & kRefusalBit) return refusals_.Abort(id & ~kRefusalBit);
  // Erasing the completion is what silences the request, even if its answer is already posted. An
  // unknown, finished or already aborted id ends here.
  if (completions_->erase(id) == 0) return;
  {
    std::lock_guard lock(shared_->mutex);
    shared_->aborted.push_back(id);
  }
  curl_multi_wakeup(shared_->multi);
}

void CurlTransport::Work() {
  CURLM* multi = shared_->multi;
  std::unordered_map<uint64_t, std::unique_ptr<Exchange>> running;
  // Detaches the handle before erasing, because ~Exchange cleans it up. An id that has already
  // finished is ignored.
  auto drop = [&](uint64_t id) {
    auto it = running.find(id);
    if (it == running.end()) return;
    curl_multi_remove_handle(multi, it->second->easy);
    running.erase(it);
  };
  for (;;) {
    std::vector<std::unique_ptr<Exchange>> incoming;
    std::vector<uint64_t> aborted;
    {
      std::lock_guard lock(shared_->mutex);
      if (shared_->stopping) break;
      incoming.swap(shared_->incoming);
      aborted.swap(shared_->aborted);
    }
    for (auto& exchange : incoming) {
      exchange->easy = curl_easy_init();
      Configure(*exchange, options_.proxy);
      curl_multi_add_handle(multi, exchange->easy);
      running.emplace(exchange->id, std::move(exchange));
    }
    // Aborts come after the additions: a request started and aborted between two rounds is in both
    // lists, and the other order would leave it running.
    for (uint64_t id : aborted) drop(id);
    int stillRunning = 0;
    curl_multi_perform(multi, &stillRunning);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
      if (message->msg != CURLMSG_DONE) continue;
      Exchange* exchange = nullptr;
      curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&exchange));
      Conclude(*exchange, message->data.result);
      Deliver(*exchange);
      // Comes last: removing the handle invalidates `message`, and erasing the entry destroys the
      // exchange.
      drop(exchange->id);
    }
    // Returns early on socket activity or a wake-up. A wake-up sent before the poll begins still
    // ends it, so work queued since the swap above does not wait the full second.
    curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
  }
  for (auto& [id, exchange] : running) curl_multi_remove_handle(multi, exchange->easy);
}

}  // namespace Engine::Ports
