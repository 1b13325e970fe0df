#include "ui/engine.h"

#include <QTextToSpeech>

namespace ui {

namespace {

QLocale::Language qtLanguage(Language language)
{
    return language == Language::Arabic ? QLocale::Arabic : QLocale::English;
}

// Qt's engine, where speech-dispatcher's client library is not there. Making it lists the service's
// voices, which can take seconds.
class QtEngine final : public Engine {
public:
    QtEngine()
    {
        if (engine_.state() == QTextToSpeech::Error)
            problem("cannot speak: " + engine_.errorString());
        QObject::connect(
            &engine_, &QTextToSpeech::errorOccurred, &engine_,
            [this](QTextToSpeech::ErrorReason, const QString& text) { problem("cannot speak: " + text); });
    }

    void say(const Speech& speech) override
    {
        engine_.stop();
        if (!speech.text.isEmpty() && useVoiceFor(speech.language))
            engine_.say(speech.text);
    }

private:
    bool useVoiceFor(Language language)
    {
        if (language_ == language)
            return true;
        for (const QLocale& locale : engine_.availableLocales()) {
            if (locale.language() == qtLanguage(language)) {
                engine_.setLocale(locale);
                language_ = language;
                return true;
            }
        }
        problem(QStringLiteral("no %1 voice: its texts are not spoken")
                    .arg(QLocale::languageToString(qtLanguage(language))));
        return false;
    }

    // One line at most, whatever goes wrong and however often.
    void problem(const QString& text)
    {
        if (!std::exchange(reported_, true))
            report(text);
    }

    QTextToSpeech engine_;
    std::optional<Language> language_; // the one the engine's voice speaks
    bool reported_ = false;
};

} // namespace

std::unique_ptr<Engine> makeEngine()
{
    return std::make_unique<QtEngine>();
}

} // namespace ui
