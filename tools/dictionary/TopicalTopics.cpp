#include "dictionary/TopicalTopics.h"

namespace tools {

namespace {

NaveSelection whole(const char *headword)
{
    return { QString::fromUtf8(headword), NaveSelection::Part::WholeEntry, {} };
}

NaveSelection part(const char *headword, NaveSelection::Part part, const char *section)
{
    return { QString::fromUtf8(headword), part, QString::fromUtf8(section) };
}

TopicalTopic topic(const char *key, const char *title, QList<NaveSelection> sources,
                   const char *note = "")
{
    return { QString::fromUtf8(key), QString::fromUtf8(title), QString::fromUtf8(note),
             std::move(sources) };
}

// GOD is by far Nave's largest topic (over 3,500 references). Its sub-topics are split
// between two records at this one, in Nave's own order: first the facts about God and the
// attributes up to JUDGE, then KING to the end; each written out more briefly than the rest.
constexpr const char *godSplit = "KING";

TopicalTopic godPart(const char *key, const char *title, NaveSelection::Part part)
{
    TopicalTopic god = topic(key, title, { tools::part("GOD", part, godSplit) });
    god.versesPerReference = 2;
    god.referencesWrittenOut = 8;
    return god;
}

TopicalTopic redHeifer()
{
    TopicalTopic heifer =
        topic("TopicalTextBook RED HEIFER", "RED HEIFER", { whole("RED HEIFER"), whole("HEIFER") },
              "Nave's RED HEIFER is one line; its entry HEIFER follows it.");
    // Numbers 19, the law of the red heifer, is written out whole.
    heifer.versesPerReference = 25;
    return heifer;
}

} // namespace

QString topicalIndexKey()
{
    return QStringLiteral("TopicalTextBook");
}

const QList<TopicalTopic> &topicalTopics()
{
    using Part = NaveSelection::Part;
    static const QList<TopicalTopic> topics = {
        godPart("TopicalText Book GOD", "GOD, part 1 of 2", Part::BeforeSection),
        topic("TopicalTextBook FOX", "FOX", { whole("FOX") }),
        topic("TopicalTextBook GRACE", "GRACE", { whole("GRACE OF GOD"), whole("GRACES") },
              "Nave has no entry GRACE; these are its two entries on grace."),
        topic("TopicalTextBook HOLINESS", "HOLINESS", { whole("HOLINESS") }),
        topic("TopicalTextBook INGORANCE", "IGNORANCE", { whole("IGNORANCE") }),
        topic("TopicalTextBook KINGS", "KINGS", { whole("KING") }),
        topic("TopicalTextBook LOVE", "LOVE", { whole("LOVE") }),
        topic("TopicalTextBook MIRACLES", "MIRACLES", { whole("MIRACLES") }),
        topic("TopicalTextBook NINEVEH", "NINEVEH", { whole("NINEVEH") }),
        topic("TopicalTextBook PILGRIMS", "PILGRIMS", { whole("STRANGERS") },
              "Nave has no entry PILGRIMS; the nearest is STRANGERS, the sojourners and "
              "foreigners among God's people."),
        topic("TopicalTextBook PRIESTS", "PRIESTS", { whole("PRIEST") }),
        redHeifer(),
        topic("TopicalTextBook SALT", "SALT", { whole("SALT") }),
        topic("TopicalTextBook SHEEP", "SHEEP", { whole("SHEEP") }),
        topic("TopicalTextBook SUN", "SUN", { whole("SUN") }),
        topic("TopicalTextBook  TITLES", "TITLES of Jesus",
              { part("JESUS, THE CHRIST", Part::OneSection, "NAMES, APPELLATIONS, AND TITLES OF") },
              "Nave has no entry TITLES; this is its list of the names, appellations and "
              "titles of Jesus."),
        topic("TopicalTextBook VINEYARDS", "VINEYARDS", { whole("VINEYARD") }),
        godPart("TopicalTextBook CONCERNING GOD", "GOD, part 2 of 2", Part::FromSection),
        topic("TopicalTextBook CONERNING REDEMPTION", "REDEMPTION", { whole("REDEMPTION") }),
    };
    return topics;
}

} // namespace tools
