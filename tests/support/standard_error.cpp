/*
 * Points the process's standard error descriptor at a temporary file for the object's life,
 * flushing the C stream before each switch; restore puts the saved descriptor back once.
 */
#include "tests/support/standard_error.h"

#include <cstdio>
#include <utility>

#include <unistd.h>

StandardError::StandardError()
{
    std::fflush(stderr);
    saved_ = dup(STDERR_FILENO);
    file_.open();
    dup2(file_.handle(), STDERR_FILENO);
}

QStringList StandardError::lines() const
{
    std::fflush(stderr);
    QFile read(file_.fileName());
    read.open(QIODevice::ReadOnly);
    return QString::fromUtf8(read.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

void StandardError::restore()
{
    if (saved_ < 0)
        return;
    std::fflush(stderr);
    dup2(saved_, STDERR_FILENO);
    close(std::exchange(saved_, -1));
}
