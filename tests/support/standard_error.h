#pragma once

#include <QStringList>
#include <QTemporaryFile>

// What standard error receives from the making of one of these until it is restored.
class StandardError {
public:
    StandardError();
    ~StandardError() { restore(); }
    StandardError(const StandardError&) = delete;
    StandardError& operator=(const StandardError&) = delete;

    // What arrived so far.
    QStringList lines() const;
    void restore();

private:
    QTemporaryFile file_;
    int saved_ = -1;
};
