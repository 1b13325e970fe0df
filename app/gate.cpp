#include "app/gate.h"

#include "app/locked.h"

#include <QDialogButtonBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QVBoxLayout>

#include <array>

namespace app {

namespace {

// Three digits, none of them 0 and the tens past one, read the same way in every case:
// hundreds, units, then tens ("three hundred and five and forty").
const std::array<QString, 9> hundreds{"مئة",   "مئتان",  "ثلاثمئة", "أربعمئة", "خمسمئة",
                                      "ستمئة", "سبعمئة", "ثمانمئة", "تسعمئة"};
const std::array<QString, 9> units{"واحد", "اثنان", "ثلاثة",  "أربعة", "خمسة",
                                   "ستة",  "سبعة",  "ثمانية", "تسعة"};
const std::array<QString, 8> tens{"عشرون", "ثلاثون", "أربعون", "خمسون", "ستون", "سبعون", "ثمانون", "تسعون"};

int draw(std::size_t count)
{
    return int(QRandomGenerator::global()->bounded(quint32(count)));
}

// Digits of any script (a parent's Arabic keyboard writes ٣٤٥), as a number; -1 for anything else.
int typedNumber(const QString& text)
{
    const QString digits = text.trimmed();
    if (digits.isEmpty() || digits.size() > 4)
        return -1;
    int number = 0;
    for (QChar digit : digits) {
        if (digit.digitValue() < 0)
            return -1;
        number = number * 10 + digit.digitValue();
    }
    return number;
}

QLabel* line(const QString& text, double scale, bool bold)
{
    auto* label = new QLabel(text);
    QFont font = label->font();
    font.setPointSizeF(font.pointSizeF() * scale);
    font.setBold(bold);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

Gate::Gate(QWidget& over)
    : QDialog(&over, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , answer_(new QLineEdit)
{
    const int hundred = draw(hundreds.size());
    const int ten = draw(tens.size());
    const int unit = draw(units.size());
    number_ = (hundred + 1) * 100 + (ten + 2) * 10 + unit + 1;

    setWindowTitle("للكبار فقط");
    setLayoutDirection(Qt::RightToLeft);
    setWindowModality(Qt::ApplicationModal);
    setAttribute(Qt::WA_DeleteOnClose);

    answer_->setAlignment(Qt::AlignCenter);
    answer_->setInputMethodHints(Qt::ImhDigitsOnly);
    answer_->setAccessibleName("العدد بالأرقام");
    auto* buttons = new QDialogButtonBox;
    QPushButton* leave = buttons->addButton("إنهاء البرنامج", QDialogButtonBox::AcceptRole);
    buttons->addButton("عودة إلى اللعب", QDialogButtonBox::RejectRole);
    leave->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &Gate::check);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(line("للكبار فقط", 1.25, true));
    layout->addWidget(line("لإنهاء البرنامج، اكتب هذا العدد بالأرقام:", 1, false));
    layout->addWidget(line(hundreds[hundred] + " و" + units[unit] + " و" + tens[ten], 1.5, true));
    layout->addWidget(answer_);
    layout->addWidget(buttons);
    layout->addWidget(line(QString("أو اضغط %1 في أي وقت لإنهائه فوراً.")
                               .arg(QKeySequence(endChord).toString(QKeySequence::NativeText)),
                           1, false));
    answer_->setFocus();
}

// One try: a wrong answer closes the gate, and the road sign opens it again with another number.
void Gate::check()
{
    done(typedNumber(answer_->text()) == number_ ? Accepted : Rejected);
}

} // namespace app
