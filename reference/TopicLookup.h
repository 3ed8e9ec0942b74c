#pragma once

#include "reference/DataControl.h"

#include <QString>

namespace reference {

struct SourceDefinition;

// Sets the data control up as the source says, opens its database at `path` (the source's
// fixed name mapped to this machine) and checks that the index its topic list needs is
// there. Returns an empty string, or why the source cannot be used; a source that cannot be
// used is left closed. With DamageCheck::Later the caller runs control.checkForDamage().
[[nodiscard]] QString
openSource(DataControl &control, const SourceDefinition &source, const QString &path,
           DataControl::DamageCheck check = DataControl::DamageCheck::AtOpening);

// The lookup of a chosen topic: seek the key on the source's index; when no record has it,
// show the first record in index order. Does nothing for a source that did not open. Returns
// an empty string, or why the file could not be read (the source is closed then).
[[nodiscard]] QString lookUpTopic(DataControl &control, const SourceDefinition &source,
                                  const QString &key);

} // namespace reference
