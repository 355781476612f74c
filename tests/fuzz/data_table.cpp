// The table reader on arbitrary files. The first byte chooses what the rest is: even, a
// CSV text that is enciphered before it is written (so the parser meets the fuzzer's
// text); odd, the file's bytes as they are (so the decipher meets them too).
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "Utils/Crypto/TEACrypt.h"
#include "Utils/Tables/DataTable.h"
#include "engine/Log.h"
#include "support/peers/TableFolder.h"

namespace {

struct Reader {
    Reader() {
        unsigned int words[4] = {TableFolder::key()[0], TableFolder::key()[1], TableFolder::key()[2],
                                 TableFolder::key()[3]};
        cipher.setKey(words);
        table.init("Fuzz.d", &cipher);
    }
    TableFolder folder;
    TEACrypt cipher;
    DataTable table;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0 || size > (1u << 18)) return 0;
    static Reader reader;
    const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] % 2 == 0) {
        reader.folder.writePackageTable("Fuzz.d", rest);
    } else {
        reader.folder.writePackageBytes("Fuzz.d", rest);
    }

    engine::LogCapture quiet;
    reader.table.reset();
    for (auto& entry : reader.table.getTableData()) {
        const RowData& row = entry.second;
        if (entry.first < 0 || row.getIntData("id") != entry.first) __builtin_trap();
        (void)row.getStringData("name");
        (void)row.getFloatData("value");
        (void)row.getLongData("value");
    }
    if (reader.cipher.getBuffer() != nullptr) __builtin_trap();  // the plain text never outlives parsing
    return 0;
}
