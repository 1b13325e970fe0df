#include "ui/engine.h"

#include <QElapsedTimer>
#include <QSocketNotifier>

#include <libspeechd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <poll.h>
#include <pthread.h>
#include <set>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace ui {

namespace {

// How far apart the tries to reach a missing service are: each one may start a service.
constexpr qint64 retryMilliseconds = 5000;

const char* code(Language language)
{
    return language == Language::Arabic ? "ar" : "en";
}

QString nameOf(Language language)
{
    return language == Language::Arabic ? QStringLiteral("Arabic") : QStringLiteral("English");
}

// Which of the program's languages the service has voices for, read from its list of voices over a
// connection of its own, as the list arrives. The client library takes seconds and megabytes to read
// that list (espeak-ng offers some 13,000 voices); read line by line, it costs what the service takes
// to send it. Until it has arrived, or where the service is not on a local socket, every language
// counts as voiced.
class VoiceList {
public:
    explicit VoiceList(std::function<void()> arrived)
        : arrived_(std::move(arrived))
    {
        char* error = nullptr;
        SPDConnectionAddress* address = spd_get_default_address(&error);
        std::free(error);
        if (address && address->method == SPD_METHOD_UNIX_SOCKET)
            ask(address->unix_socket_name);
        if (address)
            SPDConnectionAddress__free(address);
    }
    ~VoiceList() { finish(); }
    VoiceList(const VoiceList&) = delete;
    VoiceList& operator=(const VoiceList&) = delete;

    bool lacks(Language language) const { return complete_ && !voiced_.contains(language); }

    // Reads the rest of the list, waiting for it: the service answers no other call before it has
    // sent it all, and would wait for it to be read.
    void settle()
    {
        pollfd waiting{socket_, POLLIN, 0};
        while (socket_ >= 0 && ::poll(&waiting, 1, 10000) > 0)
            read();
        finish();
    }

private:
    void ask(const char* path)
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (std::strlen(path) >= sizeof address.sun_path)
            return;
        std::strcpy(address.sun_path, path);
        socket_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        const char command[] = "LIST SYNTHESIS_VOICES\r\n";
        if (socket_ < 0 || ::connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::send(socket_, command, sizeof command - 1, MSG_NOSIGNAL) != sizeof command - 1) {
            finish();
            return;
        }
        notifier_.emplace(socket_, QSocketNotifier::Read);
        QObject::connect(&*notifier_, &QSocketNotifier::activated, [this] { read(); });
    }

    void read()
    {
        char chunk[4096];
        const ssize_t size = ::recv(socket_, chunk, sizeof chunk, 0);
        if (size <= 0) {
            if (size == 0 || (errno != EAGAIN && errno != EINTR))
                finish();
            return;
        }
        line_.append(chunk, size);
        for (qsizetype end; (end = line_.indexOf('\n')) >= 0; line_.remove(0, end + 1)) {
            const QByteArray line = line_.left(end).trimmed();
            // "249-name<tab>language<tab>variant" for each voice, then "249 OK VOICE LIST SENT".
            if (!line.startsWith("249")) {
                finish();
                return;
            }
            if (line.startsWith("249 ")) {
                complete_ = true;
                finish();
                arrived_();
                return;
            }
            const QByteArray language = line.split('\t').value(1).split('-').value(0).toLower();
            for (Language each : {Language::Arabic, Language::English}) {
                if (language == code(each))
                    voiced_.insert(each);
            }
        }
    }

    // The notifier stays until the list goes, as this may be running in its signal.
    void finish()
    {
        if (notifier_)
            notifier_->setEnabled(false);
        if (socket_ >= 0)
            ::close(std::exchange(socket_, -1));
        line_.clear();
    }

    std::function<void()> arrived_;
    int socket_ = -1;
    std::optional<QSocketNotifier> notifier_;
    QByteArray line_; // what arrived of the line being read
    std::set<Language> voiced_;
    bool complete_ = false;
};

// speech-dispatcher, through its client library. One connection, made at once and made again when
// the service has ended; a service that is missing, or takes nothing, is tried again only after a
// while.
class SpeechDispatcher final : public Engine {
public:
    SpeechDispatcher()
    {
        // A write to a service that has ended raises SIGPIPE, which would end the program; blocked
        // on this thread, where every call to the service is made, the write only fails.
        sigset_t pipe;
        sigemptyset(&pipe);
        sigaddset(&pipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
        open();
    }

    ~SpeechDispatcher() override { close(); }

    void say(const Speech& speech) override
    {
        if (!connection_ && !open())
            return;
        if (deliver(speech))
            return delivered();
        // The service has ended since the last utterance, or never took one on this connection.
        close();
        if (!std::exchange(silent_, true))
            report(QStringLiteral("the voice is lost: its speech service ended"));
        // One that took utterances may have been replaced already, so it is tried again at once.
        if (std::exchange(worked_, false))
            tried_.invalidate();
        if (open() && deliver(speech))
            delivered();
    }

private:
    bool open()
    {
        if (tried_.isValid() && tried_.elapsed() < retryMilliseconds)
            return false;
        tried_.start();
        char* error = nullptr;
        connection_ = spd_open2("marzun", "voice", nullptr, SPD_MODE_SINGLE, nullptr, 1, &error);
        if (!connection_ && !std::exchange(silent_, true))
            report(QStringLiteral("cannot speak: ") + QString::fromUtf8(error).simplified());
        std::free(error);
        return connection_;
    }

    void delivered()
    {
        worked_ = true;
        if (std::exchange(silent_, false))
            report(QStringLiteral("the voice is back"));
    }

    void close()
    {
        voices_.reset();
        language_.reset();
        if (connection_)
            spd_close(std::exchange(connection_, nullptr));
    }

    // Whether the service took it.
    bool deliver(const Speech& speech)
    {
        if (voices_)
            voices_->settle();
        if (spd_cancel(connection_) != 0)
            return false;
        if (speech.text.isEmpty() || (voices_ && voices_->lacks(speech.language)))
            return true;
        if (language_ != speech.language) {
            if (spd_set_language(connection_, code(speech.language)) != 0)
                return false;
            language_ = speech.language;
        }
        if (spd_say(connection_, SPD_TEXT, speech.text.toUtf8().constData()) < 0)
            return false;
        // The service answers no other call while it sends its voices, so they are asked for once
        // the first utterance is queued.
        if (!voices_)
            voices_.emplace([this] { reportUnvoiced(); });
        return true;
    }

    // The utterance that was said before the list came, in a language with no voice, is cut off:
    // it is being read by a voice of another language.
    void reportUnvoiced()
    {
        for (Language language : {Language::Arabic, Language::English}) {
            if (voices_->lacks(language) && unvoiced_.insert(language).second)
                report(QStringLiteral("no %1 voice: its texts are not spoken").arg(nameOf(language)));
        }
        if (language_ && voices_->lacks(*language_))
            spd_cancel(connection_);
    }

    SPDConnection* connection_ = nullptr;
    std::optional<Language> language_; // the one the connection speaks
    std::optional<VoiceList> voices_;
    QElapsedTimer tried_;         // since the last try to connect
    bool worked_ = false;         // whether the connection took an utterance
    bool silent_ = false;         // whether standard error was told that nothing is said
    std::set<Language> unvoiced_; // the languages it was told have no voice
};

} // namespace

std::unique_ptr<Engine> makeEngine()
{
    return std::make_unique<SpeechDispatcher>();
}

} // namespace ui
