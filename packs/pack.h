#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <map>
#include <vector>

// Word packs: a folder holding words.csv and the pictures it names, which a teacher writes in a
// spreadsheet. Reading one never reads outside its folder, and a fault in one row costs only that row.
namespace packs {

// The game a row belongs to, by the `screen` column.
enum class Game { Arabic, English, Pictures };

struct Word {
    QString text{};    // as the child builds it from the screen's tiles, letter by letter
    QString say{};     // what the voice says for it; the word itself when the column is empty
    QString picture{}; // the picture's absolute path, inside the pack's folder
    int line = 0;      // its line in words.csv
};

// The words of one lesson of one game, in the order of the file.
struct Lesson {
    QString pack{};
    QString name{};
    Game game = Game::Arabic;
    std::vector<Word> words{};
};

struct Pack {
    QString name;                // the folder's name
    QString folder;              // absolute
    std::vector<Lesson> lessons; // in the order their first rows come in the file
};

// What a teacher mends: printed as FILE:LINE: what. The line is 0 where the fault is the file's as
// a whole (no words.csv); FILE is as the pack's folder was given, joined with the file's name.
struct Fault {
    QString file;
    int line = 0;
    QString what;
};
QString toString(const Fault& fault);

// What a game's screen can offer a lesson.
struct Rules {
    int longestWord = 0;    // in letters: the screen's letter boxes
    QString tiles{};        // the letters of the screen's tiles, each alone
    int freeTilePlaces = 0; // tiles a lesson may add for letters that `tiles` lacks; 0: none
    int mostWords = 0;      // in one lesson; 0 for no limit
};
using RulesOfGames = std::map<Game, Rules>;

// How far pictures are checked: that each is a file inside the folder, or also that it decodes.
enum class Depth { Quick, Full };

struct Read {
    Pack pack;                 // the good rows only; a lesson with none is left out
    std::vector<Fault> faults; // in the order of the file
};

// Whether a teacher is told of faults in Arabic: when the session's language is Arabic.
bool toldInArabic();

// Reads the pack in `folder`. The faults' texts are in Arabic when `arabic`, in English otherwise.
Read read(const QString& folder, const RulesOfGames& rules, Depth depth, bool arabic);
// The same from the bytes of a words.csv, whose pictures are looked for in `folder`.
Read parse(const QByteArray& csv, const QString& folder, const RulesOfGames& rules, Depth depth, bool arabic);

// The folders that hold packs, each pack a folder in one of them: the program's own
// (share/marzun/packs of its install) and the user's (marzun/packs in the user's data folder).
QStringList packFolders();
// The packs found in those folders, in order, by folder name within each.
QStringList installedPacks();

} // namespace packs
