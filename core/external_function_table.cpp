#include "external_function_table.h"
#include "system_directory_load.h"

namespace core {
namespace {

bool IsOrdinalName(std::string_view exportName) {
    return !exportName.empty() && exportName.front() == '#';
}

// The low 16 bits of the decimal number after "#", however long it is.
std::uint16_t OrdinalOf(std::string_view exportName) {
    std::uint32_t low = 0;
    for (char digit : exportName.substr(1)) {
        if (digit < '0' || digit > '9') break;
        low = (low * 10 + static_cast<std::uint32_t>(digit - '0')) & 0xFFFF;
    }
    return static_cast<std::uint16_t>(low);
}

} // namespace

std::string MissingExportText(const ExternalDeclaration& declaration) {
    const std::string exportName(declaration.exportName);
    if (declaration.library.empty()) return "无法找到指定DLL库文件中的输出命令“" + exportName + "”";
    return "无法找到指定DLL库文件“" + std::string(declaration.library) + "”中的输出命令“" + exportName + "”";
}

ExternalFunctionTable::ExternalFunctionTable(std::span<const ExternalDeclaration> declarations,
                                             LibraryLoader& loader, RuntimeErrorSink& errors)
    : declarations_(declarations), loader_(loader), errors_(errors), state_(declarations.size()) {}

LibraryLoader::Function ExternalFunctionTable::Resolve(std::size_t entry) {
    Found& found = state_.at(entry);
    if (found.function) return found.function;
    const Found looked = Lookup(declarations_[entry]);
    if (!looked.function) errors_.RaiseRuntimeError(0, MissingExportText(declarations_[entry]));
    found = looked;
    return found.function;
}

ExternalFunctionTable::Found ExternalFunctionTable::Lookup(const ExternalDeclaration& declaration) {
    if (declaration.library.empty()) {
        for (std::string_view name : kSystemLibraries) {
            LibraryLoader::Library library = LoadFromSystemDirectory(loader_, name);
            if (!library) continue;
            const Found found = FindIn(library, declaration.exportName);
            if (found.function) return found;
        }
        return {};
    }
    const bool isPath = declaration.library.find(':') != std::string_view::npos;
    LibraryLoader::Library library = isPath ? loader_.LoadByPath(declaration.library)
                                            : LoadFromSystemDirectory(loader_, declaration.library);
    if (!library) return {};
    return FindIn(library, declaration.exportName);
}

// Frees the library again when it lacks the export.
ExternalFunctionTable::Found ExternalFunctionTable::FindIn(LibraryLoader::Library library,
                                                           std::string_view exportName) {
    LibraryLoader::Function function = IsOrdinalName(exportName)
                                           ? loader_.FindOrdinal(library, OrdinalOf(exportName))
                                           : loader_.FindExport(library, exportName);
    if (function) return {library, function};
    loader_.Free(library);
    return {};
}

void ExternalFunctionTable::Release() {
    for (Found& found : state_) {
        if (found.library) loader_.Free(found.library);
        found = {};
    }
}

} // namespace core
