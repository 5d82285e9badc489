// Puts a variant's resources ahead of the program's own. A resource path is
// looked up in the resource sets in the order they were registered, and the
// program registers its own set again at start: taken out here, it comes
// back behind the variant's, whichever static initializer runs first.

#include <QtGlobal>

static void putVariantFirst()
{
  Q_CLEANUP_RESOURCE(settings);
  Q_INIT_RESOURCE(variant);
}

static const bool variantFirst = (putVariantFirst(), true);
