#pragma once
// Makes what was just written to the saved-progress folder durable where the file system alone does
// not: a web page's files live in memory until copied to the browser's storage. On a desktop the
// commit has already reached the disk and this does nothing.
namespace gh {

void flushSavedFiles();

}  // namespace gh
