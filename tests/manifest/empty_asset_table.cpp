// An asset store with no entries: these tests need a store, not its contents.
#include "manifest/road/asset_table.h"

namespace quorvale {

const AssetTable& embedded_asset_table() {
  static const AssetTable kTable{};
  return kTable;
}

}  // namespace quorvale
