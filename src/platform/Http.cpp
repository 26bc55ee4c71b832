/*
 * Carries out each HTTP request with libcurl on a thread of its own, while the main thread only
 * asks whether it is done. HttpRequest forwards to a Transfer, whose thread sets up the handle,
 * drives it in run() and gathers the body in receive(). The thread alone touches the reply until
 * it sets isDone_; before that, readers get an empty one. Destroying the request asks the thread
 * to stop, wakes it from its wait and joins it.
 */
#include "platform/Http.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "engine/Engine.h"
#include "platform/Url.h"

namespace vantor {
namespace {

constexpr long maxRedirects = 5;
constexpr const char* webProtocols = "http,https";

template <auto release>
struct Releaser {
    void operator()(auto* handle) const { release(handle); }
};
using Easy = std::unique_ptr<CURL, Releaser<curl_easy_cleanup>>;
using Multi = std::unique_ptr<CURLM, Releaser<curl_multi_cleanup>>;
using Headers = std::unique_ptr<curl_slist, Releaser<curl_slist_free_all>>;

struct Reply {
    std::string error;
    int status = 0;
    std::string body;
};

std::string encode(const HttpForm& form) {
    std::string text;
    // The pairs a, 1 and b, 2 give "a=1&b=2". An empty form gives an empty text, which is still
    // posted.
    for (const auto& [name, value] : form) {
        text += fmt::format("{}{}={}", text.empty() ? "" : "&", percentEncode(name), percentEncode(value));
    }
    return text;
}

Headers listOf(const std::vector<std::string>& lines) {
    // Or a long form would first ask for leave to be sent.
    Headers list(curl_slist_append(nullptr, "Expect:"));
    for (const std::string& line : lines) curl_slist_append(list.get(), line.c_str());
    return list;
}

/// Bytes sent and received so far, the header lines among them.
curl_off_t bytesMoved(CURL* easy) {
    curl_off_t body = 0;
    curl_off_t sent = 0;
    long headers = 0;
    long request = 0;
    curl_easy_getinfo(easy, CURLINFO_SIZE_DOWNLOAD_T, &body);
    curl_easy_getinfo(easy, CURLINFO_SIZE_UPLOAD_T, &sent);
    curl_easy_getinfo(easy, CURLINFO_HEADER_SIZE, &headers);
    curl_easy_getinfo(easy, CURLINFO_REQUEST_SIZE, &request);
    return body + sent + headers + request;
}

/// Tells when a transfer has moved no byte for longer than its limit.
class StallWatch {
public:
    using Clock = std::chrono::steady_clock;

    explicit StallWatch(std::chrono::milliseconds limit) : limit_(limit) {}

    bool hasStalled(CURL* easy) {
        const Clock::time_point now = Clock::now();
        // Any change of the total counts as movement and starts the limit afresh.
        if (const curl_off_t moved = bytesMoved(easy); moved != moved_) {
            moved_ = moved;
            lastMove_ = now;
        }
        return limit_ > 0ms && now - lastMove_ >= limit_;
    }

    /// How long the sockets may be waited for before the next look.
    int nextLookMilliseconds() const {
        constexpr std::chrono::milliseconds longest = 1s;
        if (limit_ <= 0ms) return static_cast<int>(longest.count());
        // With a limit of 5 s and the last byte seen 4.7 s ago, about 300 ms are left, so the wait
        // ends when the stall is due. At least 1 ms keeps the loop from spinning.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(lastMove_ + limit_ - Clock::now());
        return static_cast<int>(std::clamp(left, 1ms, longest).count());
    }

private:
    std::chrono::milliseconds limit_;
    curl_off_t moved_ = 0;
    Clock::time_point lastMove_ = Clock::now();
};

}  // namespace

class HttpRequest::Transfer {
public:
    Transfer(HttpRequestDef def, std::shared_ptr<const void> realTime)
        : def_(std::move(def)), realTime_(std::move(realTime)), thread_([this](std::stop_token stop) {
              perform(stop);
              // Set once the reply is complete: this hands it over to the main thread, so the
              // thread must not touch it afterwards.
              isDone_ = true;
              realTime_.reset();
          }) {}

    const std::string& url() const { return def_.url; }
    bool isDone() const { return isDone_; }
    const Reply& reply() const {
        static const Reply none;
        return isDone_ ? reply_ : none;
    }

private:
    void perform(const std::stop_token& stop) {
        // The global setup is done once for the process; the static makes transfers that start
        // together wait for it.
        static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
        const Multi multi(initialised == CURLE_OK ? curl_multi_init() : nullptr);
        const Easy easy(multi ? curl_easy_init() : nullptr);
        if (!easy || !isWebUrl(def_.url)) {
            reply_.error = easy ? "not an http or https address" : "HTTP is not available";
            return;
        }

        // libcurl does not copy the header list, so it must live until the handle has been
        // removed.
        const Headers headers = listOf(def_.headers);
        configure(easy.get(), headers.get());
        curl_multi_add_handle(multi.get(), easy.get());
        const CURLcode result = run(multi.get(), easy.get(), stop);
        long status = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        curl_multi_remove_handle(multi.get(), easy.get());

        reply_.status = static_cast<int>(status);
        if (result != CURLE_OK) {
            // A write error comes from receive(), which refuses a body beyond maxBodyBytes.
            reply_.error = result == CURLE_WRITE_ERROR ? "the reply is too long" : curl_easy_strerror(result);
            reply_.body.clear();
        } else if (status / 100 != 2) {
            // A 404 keeps its body and status beside the error, while a transfer that broke off
            // loses its body.
            reply_.error = fmt::format("HTTP status {}", status);
        }
    }

    void configure(CURL* easy, curl_slist* headers) {
        curl_easy_setopt(easy, CURLOPT_URL, def_.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, webProtocols);
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, webProtocols);
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, maxRedirects);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(def_.timeout.count()));
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(def_.connectTimeout.count()));
        // Without this, libcurl may use signals for its timeouts, which does not go together with
        // several threads.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // A name lookup cannot be interrupted; cancelling must not wait for one.
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        // An empty proxy overrides one set in the environment, for which a loopback address would
        // mean its own machine.
        if (isLoopbackUrl(def_.url)) curl_easy_setopt(easy, CURLOPT_PROXY, "");
        // The encoded text is gone after this line, so libcurl has to take a copy. The option also
        // makes the request a POST.
        if (def_.form) curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, encode(*def_.form).c_str());
    }

    CURLcode run(CURLM* multi, CURL* easy, const std::stop_token& stop) const {
        // Ends a wait in curl_multi_poll at once when a stop is asked for.
        const std::stop_callback wake(stop, [multi] { curl_multi_wakeup(multi); });
        StallWatch watch(def_.stallTimeout);
        int count = 0;
        while (!stop.stop_requested() && curl_multi_perform(multi, &count) == CURLM_OK) {
            if (const CURLMsg* end = curl_multi_info_read(multi, &count)) return end->data.result;
            if (watch.hasStalled(easy)) return CURLE_OPERATION_TIMEDOUT;
            curl_multi_poll(multi, nullptr, 0, watch.nextLookMilliseconds(), nullptr);
        }
        return CURLE_ABORTED_BY_CALLBACK;
    }

    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* transfer) {
        auto& self = *static_cast<Transfer*>(transfer);
        if (self.reply_.body.size() + count > self.def_.maxBodyBytes) return CURL_WRITEFUNC_ERROR;
        self.reply_.body.append(bytes, count);
        return count;
    }

    const HttpRequestDef def_;
    std::shared_ptr<const void> realTime_;
    /// The thread's own until `isDone_`.
    Reply reply_;
    std::atomic<bool> isDone_ = false;
    // Declared last, so that the thread starts when the other members exist, and is stopped and
    // joined before they go.
    std::jthread thread_;
};

HttpRequest::HttpRequest(Engine& engine, HttpRequestDef def)
    : transfer_(std::make_unique<Transfer>(std::move(def), engine.holdRealTime())) {}
// Moving hands over only the pointer, so the Transfer that the running thread refers to stays
// where it is.
HttpRequest::HttpRequest(HttpRequest&&) noexcept = default;
HttpRequest& HttpRequest::operator=(HttpRequest&&) noexcept = default;
HttpRequest::~HttpRequest() = default;

const std::string& HttpRequest::url() const {
    return transfer_->url();
}

bool HttpRequest::isDone() const {
    return transfer_->isDone();
}

Routine HttpRequest::completion() const {
    // Waits a frame even when the request is already done. The HttpRequest must neither move nor
    // go while this routine runs, since it asks isDone() each time.
    do {
        co_await nextFrame();
    } while (!isDone());
}

const std::string& HttpRequest::error() const {
    return transfer_->reply().error;
}

int HttpRequest::status() const {
    return transfer_->reply().status;
}

const std::string& HttpRequest::body() const {
    return transfer_->reply().body;
}

}  // namespace vantor
