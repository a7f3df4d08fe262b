/*
 * Builds a synthetic document in memory from a seeded random generator and writes it to a file in
 * one go. GenerateDocument draws all ids first, writes the fixed sections and the content list,
 * and then has Item write one section per id. One TRandom and one TWriter are passed by reference
 * through all the helpers, so each draw depends on how many came before it. Adding, dropping or
 * reordering a draw, or changing the length of a word list, therefore changes the text that
 * follows for the same seed. WriteGeneratedDocument wraps this with the file handling and reports
 * failure by its result and an optional message.
 */
#include "uDocGen.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace OrlimoBench {

namespace {

// The order matters here: PickSkewed favours the front of the list, so the first words turn up far
// more often in titles than the last.
const char *const TitleWords[] = {
    "meeting", "call", "review", "plan", "budget", "report", "draft", "notes", "ideas", "list",
    "shopping", "garden", "holiday", "project", "weekly", "monthly", "invoice", "client", "team",
    "design", "release", "backup", "server", "website", "kitchen", "roof", "car", "insurance",
    "dentist", "birthday", "party", "book", "reading", "recipe", "training", "school", "homework",
    "taxes", "renovation", "painting", "fence", "migration", "database", "printer", "network",
    "newsletter", "conference", "travel", "tickets", "hotel", "visa", "passport", "contract",
    "supplier", "order", "delivery", "quote", "estimate", "sprint", "retro", "interview", "hiring",
    "onboarding", "laptop", "license", "renewal", "subscription", "donation", "charity", "volunteer",
    "choir", "football", "swimming", "piano", "doctor", "pharmacy", "vet", "dog", "cat", "bike",
    "repair", "warranty", "manual", "photos", "album", "wedding", "anniversary", "gift", "cards",
};
const char *const Verbs[] = {"Check", "Fix", "Prepare", "Write", "Call", "Book", "Order", "Send",
                             "Update", "Review", "Plan", "Clean", "Buy", "Discuss", "Finish", "Start"};
const char *const Joiners[] = {"for", "with", "about", "before", "after", "and", "from", "on"};
const char *const Subjects[] = {"Work", "Home", "Family", "Finance", "Health", "Garden", "Car",
                                "Holiday", "Computer", "Club", "School", "Misc", "House", "Travel"};
// Repeating an entry raises its share, as Pick gives each position the same weight: "Default"
// holds 3 of the 12 places, a quarter. Priorities and BackColors are weighted the same way.
const char *const Folders[] = {"Default", "Default", "Default", "Work", "Home", "Projects",
                               "Archive", "Personal", "Finance", "Ideas", "Work/Clients", "Home/Garden"};
const char *const Tags[] = {"WORK", "HOME", "URGENT", "LATER", "WAITING", "PHONE", "EMAIL", "ERRAND",
                            "READING", "FAMILY", "MONEY", "HEALTH", "IDEA", "SOMEDAY", "Q1", "Q2",
                            "Q3", "Q4", "CLIENT", "TEAM"};
const char *const People[] = {"Alice Smith", "Bob Jones", "Carol White", "Dave Brown", "Eve Taylor",
                              "Frank Miller", "Grace Wilson", "Heidi Moore"};
const char *const Logins[] = {"alice", "bob", "carol", "dave", "eve"};
const char *const Priorities[] = {"Lowest", "Low", "Medium", "Medium", "High", "Very High", "Urgent"};
const char *const BackColors[] = {"clWindow", "clWindow", "clWindow", "clWindow", "clWindow", "clWindow",
                                  "clInfoBk", "clWindow", "clCream", "clMoneyGreen", "clSkyBlue"};
const char *const Sentences[] = {
    "Remember to bring the signed copy of the agreement.",
    "Ask about the delivery date and the discount for larger orders.",
    "The quote from last year was too high; compare with two other offers.",
    "Agenda: status of open points, next steps, any other business.",
    "Waiting for an answer since last Tuesday, follow up by phone.",
    "Keep the receipts in the blue folder on the shelf.",
    "Meeting room is booked from ten until noon.",
    "Send the minutes to everyone who was invited, not only to those who came.",
    "Password is in the safe, not in this note.",
    "Measure the window before ordering the blinds.",
    "Try the new recipe with less sugar and more lemon.",
    "Check that the backup of the server ran over the weekend.",
    "Collect the kids at half past three on Wednesdays.",
    "Renew the subscription before the price goes up next month.",
    "Compare train and plane; the train is slower but cheaper.",
};
const char *const HtmlLines[] = {
    "<b>Important:</b> read this before the meeting.",
    "<ul>",
    "<li>first draft by Friday</li>",
    "<li>second review with the team</li>",
    "</ul>",
    "See <a href=\"http://www.example.com/orders/2231\">order 2231</a> for details.",
    "<i>Note to self:</i> call back after lunch.",
    "<p>Contact: <a href=\"mailto:office@example.com\">office@example.com</a></p>",
    "<font color=\"#FF0000\">Overdue</font> since last week.",
    "<h2>Summary</h2>",
};

// The length is deduced from the array, so a list can grow without a count to keep in step. It
// must be a real array, since a plain pointer has no N to deduce.
template <size_t N> const char *Pick(TRandom &rnd, const char *const (&list)[N])
{
    return list[rnd.Below(uint32_t(N))];
}

// Skewed pick: early words of the list come up far more often, as words do.
template <size_t N> const char *PickSkewed(TRandom &rnd, const char *const (&list)[N])
{
    const uint64_t a = rnd.Below(1u << 16), b = rnd.Below(1u << 16);
    // The product of two 16-bit draws lies below 2^32, so multiplying by N and shifting by 32
    // gives an index from 0 to N - 1. With N = 80 and both draws at 32768, half their range, the
    // product is 2^30 and the index 20, not 40. Small products are more common than large ones,
    // which makes the skew. The 64-bit type is needed, as the product with N no longer fits 32
    // bits.
    return list[(a * b * N) >> 32];
}

// Collects the ini text in Out and counts its lines. Each method that appends a line ending also
// raises Lines, so text added to Out directly would put the count out of step. Values are written
// as they come, without escaping, so they must not contain line breaks.
class TWriter
{
public:
    std::string Out;
    size_t Lines = 0;

    void Section(const std::string &name)
    {
        Out += '[';
        Out += name;
        Out += "]\r\n";
        ++Lines;
    }
    void Key(const char *key, const std::string &value) { Key(key, value.data(), value.size()); }
    void Key(const char *key, const char *value) { Key(key, value, std::strlen(value)); }
    void Key(const char *key, const char *value, size_t n)
    {
        Out += key;
        Out += '=';
        Out.append(value, n);
        Out += "\r\n";
        ++Lines;
    }
    void KeyInt(const char *key, long long value) { Key(key, std::to_string(value)); }
    void KeyIndexed(const char *key, int index, const std::string &value)
    {
        // The index is joined to the key without a separator, so "ContentLine" and 7 give
        // "ContentLine7". A name of 64 characters or more would be cut short by snprintf.
        char name[64];
        std::snprintf(name, sizeof name, "%s%d", key, index);
        Key(name, value);
    }
    // Ends a section with an empty line, which counts in Lines too.
    void End()
    {
        Out += "\r\n";
        ++Lines;
    }
};

// Days stop at 28, so each combination with a month and year is a real date, February included. A
// call with the time takes six draws and one without takes three.
std::string Date(TRandom &rnd, bool withTime)
{
    char buf[32];
    // One draw per statement, so the order of draws is fixed.
    const int day = rnd.Between(1, 28);
    const int month = rnd.Between(1, 12);
    const int year = rnd.Between(2012, 2026);
    if (withTime) {
        const int hour = rnd.Between(0, 23);
        const int minute = rnd.Between(0, 59);
        const int second = rnd.Between(0, 59);
        std::snprintf(buf, sizeof buf, "%02d/%02d/%04d %02d:%02d:%02d", day, month, year, hour, minute, second);
    } else
        std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", day, month, year);
    return buf;
}

std::string Time(TRandom &rnd)
{
    char buf[16];
    const int hour = rnd.Between(7, 19);
    // Minutes fall on quarter hours: a draw of 3 gives 45.
    const int minute = rnd.Between(0, 3) * 15;
    std::snprintf(buf, sizeof buf, "%02d:%02d:00", hour, minute);
    return buf;
}

std::string Hex6(TRandom &rnd)
{
    char buf[16];
    // The bound is 2^24, so the value always fits the six hex digits. A draw of 255 gives
    // "$000000FF".
    std::snprintf(buf, sizeof buf, "$00%06X", unsigned(rnd.Below(0x1000000)));
    return buf;
}

std::string Title(TRandom &rnd, int item)
{
    std::string t = Pick(rnd, Verbs);
    t += ' ';
    t += PickSkewed(rnd, TitleWords);
    const int extra = rnd.Between(0, 2);
    for (int i = 0; i < extra; ++i) {
        t += ' ';
        t += Pick(rnd, Joiners);
        t += ' ';
        t += PickSkewed(rnd, TitleWords);
    }
    // About one item in two thousand mentions the rare word.
    if (rnd.Below(2000) == 0) {
        t += " in ";
        t += RareTitleWord;
    }
    // Items are counted from 0 in the code but from 1 in the text, so the number matches the
    // item's key in the Content section.
    if (rnd.Chance(10)) {
        t += " #";
        t += std::to_string(item + 1);
    }
    return t;
}

std::string Sentence(TRandom &rnd)
{
    std::string s = Pick(rnd, Sentences);
    // The second sentence is drawn independently and can repeat the first.
    if (rnd.Chance(30)) {
        s += ' ';
        s += Pick(rnd, Sentences);
    }
    return s;
}

std::string TagList(TRandom &rnd)
{
    std::string t;
    // The empty case takes no further draws. Otherwise each tag is drawn on its own, so a list can
    // hold the same tag twice.
    const int n = rnd.Chance(25) ? 0 : rnd.Between(1, 3);
    for (int i = 0; i < n; ++i) {
        if (i)
            t += ',';
        t += Pick(rnd, Tags);
    }
    return t;
}

enum TKind { kNote, kTask, kTodo, kList, kProject, kJournal, kIdea };

TKind PickKind(TRandom &rnd)
{
    // The limits are cumulative, so a kind's share is its limit less the one before: tasks take 34
    // to 55, which is 22 in 100. Raising one share means moving the later limits as well, and
    // whatever is left up to 99 goes to ideas.
    const uint32_t r = rnd.Below(100);
    if (r < 34) return kNote;
    if (r < 56) return kTask;
    if (r < 61) return kTodo;
    if (r < 71) return kList;
    if (r < 76) return kProject;
    if (r < 88) return kJournal;
    return kIdea;
}

const char *KindWord(TKind k)
{
    switch (k) {
    case kNote: return "Note";
    case kTask: return "Task";
    case kTodo: return "Todo";
    case kList: return "List";
    case kProject: return "Project";
    case kJournal: return "Journal";
    case kIdea: return "Idea";
    }
    // Reached only for a value outside the enum. Without a default label in the switch, compilers
    // can warn when a new kind has no case.
    return "Note";
}

// Writes the count first and then that many lines, numbered from 0. The extra Chance draw is made
// only when html is set, so plain and HTML bodies use up the generator differently.
void Body(TWriter &w, TRandom &rnd, bool html)
{
    const int n = rnd.Between(1, 8);
    w.KeyInt("ContentCount", n);
    for (int i = 0; i < n; ++i)
        w.KeyIndexed("ContentLine", i, html && rnd.Chance(40) ? std::string(Pick(rnd, HtmlLines)) : Sentence(rnd));
}

void Item(TWriter &w, TRandom &rnd, const std::string &id, int index, int effortScale)
{
    const TKind kind = PickKind(rnd);
    const bool task = kind == kTask || kind == kTodo;
    // Drawn here although both branches write them only near their end. Moving the draws down to
    // where the values are used would change the generated bytes.
    const std::string created = Date(rnd, true);
    const char *creator = Pick(rnd, Logins);

    w.Section(id);
    w.Key("Title", Title(rnd, index));
    w.Key("Type", KindWord(kind));
    // Journals and ideas get a fixed "N/A", notes get no Priority line at all, and the other kinds
    // get a drawn one.
    if (kind == kJournal || kind == kIdea)
        w.Key("Priority", "N/A");
    else if (kind != kNote)
        w.Key("Priority", Pick(rnd, Priorities));
    w.Key("Subject", Pick(rnd, Subjects));
    w.Key("Author", Pick(rnd, People));
    w.Key("Summary", rnd.Chance(30) ? std::string() : Sentence(rnd));
    w.Key("Tags", TagList(rnd));
    w.Key("Folder", Pick(rnd, Folders));
    if (task) {
        w.Key("DueDate", Date(rnd, false));
        w.Key("StartDate", Date(rnd, false));
        w.Key("CompleteDate", Date(rnd, false));
        w.KeyInt("Progress", rnd.Between(0, 10) * 10);
        // The scale multiplies a single draw: 2 usual efforts at scale 8 become 16, and a task
        // without efforts stays without. Since each effort takes draws of its own, a different
        // scale also changes everything written after the first task that has efforts.
        const int efforts = (rnd.Chance(50) ? 0 : rnd.Between(1, 3)) * effortScale;
        w.KeyInt("EffortCount", efforts);
        w.Key("HourlyCost", rnd.Chance(70) ? "1.0" : "42.5");
        w.Key("ModifiedBy", Pick(rnd, Logins));
        w.Key("ModifiedDate", Date(rnd, true));
        w.Key("CreatedBy", creator);
        w.Key("CreatedDate", created);
        w.Key("ForeColor", rnd.Chance(90) ? std::string("clWindowText") : Hex6(rnd));
        w.Key("BackColor", rnd.Chance(85) ? std::string(Pick(rnd, BackColors)) : Hex6(rnd));
        for (int e = 0; e < efforts; ++e) {
            w.KeyIndexed("EffortTitle", e, std::string("Work on ") + PickSkewed(rnd, TitleWords));
            w.KeyIndexed("EffortDate", e, Date(rnd, false));
            w.KeyIndexed("EffortTimeStart", e, Time(rnd));
            w.KeyIndexed("EffortTimeEnd", e, Time(rnd));
            w.KeyIndexed("EffortSummary", e, rnd.Chance(50) ? std::string() : Sentence(rnd));
            w.KeyIndexed("EffortUser", e, Pick(rnd, Logins));
        }
        w.KeyInt("SubItemCount", 0);
        w.KeyInt("FilesCount", 0);
        Body(w, rnd, false);
        w.KeyInt("Complete", rnd.Chance(30));
        w.KeyInt("StateIndex", rnd.Chance(70) ? 22 : (rnd.Chance(50) ? -1 : rnd.Between(0, 21)));
    } else {
        if (kind == kNote || kind == kIdea || kind == kJournal) {
            w.Key("AssociatedURL", rnd.Chance(80) ? std::string() : "http://www.example.com/page" + std::to_string(index));
            w.Key("AssociatedEMAIL", rnd.Chance(90) ? "" : "someone@example.com");
        }
        // Only notes and ideas may have HTML lines in their body. Journals and projects get plain
        // sentences.
        if (kind != kList)
            Body(w, rnd, kind == kNote || kind == kIdea);
        else {
            // A list keeps its entries as a line list of its own.
            const int n = rnd.Between(1, 8);
            w.KeyInt("ContentCount", n);
            for (int i = 0; i < n; ++i) {
                std::string entry = Pick(rnd, Verbs);
                entry += ' ';
                entry += PickSkewed(rnd, TitleWords);
                w.KeyIndexed("ContentLine", i, entry);
            }
        }
        w.Key("ForeColor", rnd.Chance(90) ? std::string("clWindowText") : Hex6(rnd));
        w.Key("BackColor", rnd.Chance(85) ? std::string(Pick(rnd, BackColors)) : Hex6(rnd));
        w.KeyInt("Complete", rnd.Chance(15));
        w.KeyInt("StateIndex", rnd.Chance(75) ? 22 : (rnd.Chance(50) ? -1 : rnd.Between(0, 21)));
        w.Key("CreatedBy", creator);
        // A journal keeps only the date: "05/03/2019 08:15:00" becomes "05/03/2019", its first 10
        // characters. The time was still drawn, so the kind does not affect the number of draws
        // for this value.
        w.Key("CreatedDate", kind == kJournal ? created.substr(0, 10) : created);
        w.Key("ModifiedBy", Pick(rnd, Logins));
        w.Key("ModifiedDate", Date(rnd, true));
    }
    w.End();
}

} // namespace

// Returns a GUID in braces, 38 characters long. The string starts out full of hyphens, so the loop
// only has to skip the four positions where they belong.
std::string RandomID(TRandom &rnd)
{
    static const char Hex[] = "0123456789ABCDEF";
    const uint64_t a = rnd.Next(), b = rnd.Next();
    std::string s(38, '-');
    s[0] = '{';
    s[37] = '}';
    int bit = 0;
    for (int i = 1; i < 37; ++i) {
        if (i == 9 || i == 14 || i == 19 || i == 24)
            continue;
        // The 32 digits take 4 bits each from two 64-bit draws, lowest bits first. The first 16
        // digits use up a, and the 17th, at bit 64, starts again at the bottom of b.
        const uint64_t src = bit < 64 ? a : b;
        s[size_t(i)] = Hex[(src >> (bit % 64)) & 0xF];
        bit += 4;
    }
    s[15] = '4'; // version 4, as the system's generator gives
    // The first digit of the fourth group carries the variant, which for a standard UUID is 8, 9,
    // A or B. The shift binds tighter than the &, so two bits of b choose among the four. This
    // must follow the loop, which has already filled the position.
    s[20] = Hex[8 + (b >> 60 & 3)];
    return s;
}

// The item count must not be negative, because it is converted to size_t for the reservations and
// would turn into a huge size. Zero is fine and gives a document with the fixed sections only.
TGeneratedDocument GenerateDocument(int items, uint64_t seed, int effortScale)
{
    TRandom rnd(seed);
    TGeneratedDocument doc;
    doc.IDs.reserve(size_t(items));
    // All ids are drawn before any text, because the content list comes ahead of the item sections
    // and has to name them. This also makes the ids independent of the effort scale.
    for (int i = 0; i < items; ++i)
        doc.IDs.push_back(RandomID(rnd));

    TWriter w;
    // An estimate to save repeated regrowing, not a limit: 100,000 items reserve about 110 MB. A
    // high effort scale can outgrow it, and the string then grows as usual.
    w.Out.reserve(size_t(items) * 1100 + 4096);

    w.Section("Properties");
    w.Key("Title", "Household and work");
    w.Key("Author", "Alice Smith");
    w.Key("Summary", "Everything that needs doing, and some things that do not.");
    w.Key("Category", "Personal");
    w.Key("Sub-Category", "Organiser");
    w.Key("DisplayNote", "0");
    w.Key("CreatedBy", "alice");
    w.Key("CreatedDate", "03/02/2014 09:12:45");
    w.Key("ModifiedBy", "bob");
    w.Key("ModifiedDate", "14/12/2025 17:05:31");
    w.End();

    w.Section("Position");
    w.KeyInt("Top", 120);
    w.KeyInt("Left", 240);
    w.KeyInt("Width", 1180);
    w.KeyInt("Height", 760);
    w.KeyInt("State", 0);
    w.End();

    w.Section("Options");
    w.KeyInt("FilterWidth", 280);
    w.End();

    static const int ColWidths[] = {260, 70, 90, 110, 200, 120, 160, 90, 0, 0};
    w.Section("Settings");
    // The bound must match the number of widths above.
    for (int c = 0; c < 10; ++c)
        w.KeyIndexed("Col", c, std::to_string(ColWidths[c]));
    w.End();

    w.Section("Content");
    w.KeyInt("Count", items);
    // Keys run from 1 to Count, and the item sections below follow in the same order.
    for (int i = 0; i < items; ++i)
        w.Key(std::to_string(i + 1).c_str(), doc.IDs[size_t(i)]);
    w.End();

    w.Section("Users");
    w.KeyInt("Count", 3);
    w.Key("1", "alice");
    w.Key("2", "bob");
    w.Key("3", "carol");
    w.End();

    for (int i = 0; i < items; ++i)
        Item(w, rnd, doc.IDs[size_t(i)], i, effortScale);

    // Moved, not copied, since the text can run to hundreds of megabytes.
    doc.Bytes = std::move(w.Out);
    doc.Lines = w.Lines;
    return doc;
}

bool WriteGeneratedDocument(const std::string &path, int items, std::string *error, uint64_t seed, int effortScale)
{
    const TGeneratedDocument doc = GenerateDocument(items, seed, effortScale);
    // The file is opened only once the whole document is built. Binary mode keeps the line endings
    // as generated on every platform, and an existing file is replaced.
    FILE *f = std::fopen(path.c_str(), "wb");
    if (!f) {
        if (error)
            *error = path + ": " + std::strerror(errno);
        return false;
    }
    const bool ok = std::fwrite(doc.Bytes.data(), 1, doc.Bytes.size(), f) == doc.Bytes.size();
    // Saved at once, because the fclose below may overwrite errno.
    const int saved = errno;
    // fclose comes first in the condition so that it runs after a failed write too. Buffered data
    // may reach the disk only here, so a full disk can show up as a failed close. If the write had
    // already failed, its own error is the one reported. A partly written file is left in place.
    if (std::fclose(f) != 0 || !ok) {
        if (error)
            *error = path + ": " + std::strerror(ok ? errno : saved);
        return false;
    }
    return true;
}

} // namespace OrlimoBench
