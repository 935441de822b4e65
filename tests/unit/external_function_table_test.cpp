#include "fakes/fake_library_loader.h"
#include "fakes/throwing_errors.h"
#include "support/case_name.h"

#include "app/external_functions.h"
#include "core/external_function_table.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using Journal = std::vector<std::string>;

using fakes::ThrowingErrors;

struct LibrarySetup {
    std::string name;
    std::set<std::string> exports;
    std::set<std::uint16_t> ordinals = {};
};

const std::vector<LibrarySetup> kSystemLibrariesWithout = {
    {"Kernel32.dll", {}}, {"Gdi32.dll", {}}, {"User32.dll", {}},
    {"Advapi32.dll", {}}, {"Mpr.dll", {}},   {"Shell32.dll", {}},
};

std::vector<LibrarySetup> SystemLibrariesWith(const std::string& library, const std::string& exportName) {
    std::vector<LibrarySetup> libraries = kSystemLibrariesWithout;
    for (LibrarySetup& setup : libraries) {
        if (setup.name == library) setup.exports.insert(exportName);
    }
    return libraries;
}

// Loads, looks up and frees every library of the list that lacks the export.
Journal TriedAndFreed(std::initializer_list<const char*> libraries, const std::string& exportName) {
    Journal journal;
    for (const char* library : libraries) {
        journal.push_back(std::string("system ") + library);
        journal.push_back(std::string("export ") + library + " " + exportName);
        journal.push_back(std::string("free ") + library);
    }
    return journal;
}

Journal Concat(Journal first, const Journal& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Resolves a table of one declaration: the run-time error's text when the lookup fails.
std::optional<std::string> ResolveFailure(core::LibraryLoader& loader, const core::ExternalDeclaration& declaration) {
    ThrowingErrors errors;
    const core::ExternalDeclaration declarations[] = {declaration};
    core::ExternalFunctionTable table(declarations, loader, errors);
    try {
        EXPECT_NE(table.Resolve(0), nullptr);
        return std::nullopt;
    } catch (const fakes::RuntimeErrorRaised& error) {
        EXPECT_EQ(error.number, 0);
        return error.text;
    }
}

struct Case {
    const char* name;
    core::ExternalDeclaration declaration;
    std::vector<LibrarySetup> libraries;
    Journal journal;
    std::optional<std::string> error;  // the run-time error's text, when the lookup fails
};

const core::ExternalDeclaration kDownload = app::kExternalFunctions[app::kDoFileDownload];
const core::ExternalDeclaration kConvert = app::kExternalFunctions[app::kMultiByteToWideChar];

const Case kLookupCases[] = {
    {"EmptyNameFindsKernelFunctionInTheFirstLibrary", kConvert,
     SystemLibrariesWith("Kernel32.dll", "MultiByteToWideChar"),
     {"system Kernel32.dll", "export Kernel32.dll MultiByteToWideChar"}, std::nullopt},
    {"EmptyNameTriesSystemLibrariesInOrder", {"", "Fn"}, SystemLibrariesWith("Shell32.dll", "Fn"),
     Concat(TriedAndFreed({"Kernel32.dll", "Gdi32.dll", "User32.dll", "Advapi32.dll", "Mpr.dll"}, "Fn"),
            {"system Shell32.dll", "export Shell32.dll Fn"}),
     std::nullopt},
    {"EmptyNamePassesOverLibrariesThatDoNotLoad", {"", "Fn"}, {{"Gdi32.dll", {}}, {"User32.dll", {"Fn"}}},
     Concat(Concat({"system Kernel32.dll"}, TriedAndFreed({"Gdi32.dll"}, "Fn")),
            {"system User32.dll", "export User32.dll Fn"}),
     std::nullopt},
    {"EmptyNameFoundNowhereFreesAllAndFails", {"", "Fn"}, kSystemLibrariesWithout,
     TriedAndFreed({"Kernel32.dll", "Gdi32.dll", "User32.dll", "Advapi32.dll", "Mpr.dll", "Shell32.dll"}, "Fn"),
     "无法找到指定DLL库文件中的输出命令“Fn”"},
    {"PlainNameIsLoadedFromTheSystemDirectory", kDownload, {{"shdocvw.dll", {"DoFileDownload"}}},
     {"system shdocvw.dll", "export shdocvw.dll DoFileDownload"}, std::nullopt},
    {"PlainNameThatDoesNotLoadFails", kDownload, {}, {"system shdocvw.dll"},
     "无法找到指定DLL库文件“shdocvw.dll”中的输出命令“DoFileDownload”"},
    {"LibraryWithoutTheExportIsFreedAndFails", kDownload, {{"shdocvw.dll", {}}},
     TriedAndFreed({"shdocvw.dll"}, "DoFileDownload"),
     "无法找到指定DLL库文件“shdocvw.dll”中的输出命令“DoFileDownload”"},
    {"ColonNameIsLoadedByThatPathAlone", {"C:\\Tools\\tool.dll", "Fn"}, {{"C:\\Tools\\tool.dll", {"Fn"}}},
     {"path C:\\Tools\\tool.dll", "export C:\\Tools\\tool.dll Fn"}, std::nullopt},
    {"ColonNameThatDoesNotLoadIsNotSoughtElsewhere", {"C:\\Tools\\tool.dll", "Fn"}, {{"tool.dll", {"Fn"}}},
     {"path C:\\Tools\\tool.dll"}, "无法找到指定DLL库文件“C:\\Tools\\tool.dll”中的输出命令“Fn”"},
    {"HashNameIsAnOrdinal", {"tool.dll", "#70"}, {{"tool.dll", {}, {70}}},
     {"system tool.dll", "ordinal tool.dll 70"}, std::nullopt},
    {"OrdinalKeepsItsLowSixteenBits", {"tool.dll", "#65606"}, {{"tool.dll", {}, {70}}},
     {"system tool.dll", "ordinal tool.dll 70"}, std::nullopt},
    {"MissingOrdinalIsNamedWithItsHash", {"tool.dll", "#70"}, {{"tool.dll", {"70"}}},
     {"system tool.dll", "ordinal tool.dll 70", "free tool.dll"}, "无法找到指定DLL库文件“tool.dll”中的输出命令“#70”"},
};

class ExternalLookup : public testing::TestWithParam<Case> {};

TEST_P(ExternalLookup, SearchesInOrder) {
    const Case& c = GetParam();
    fakes::FakeLibraryLoader loader;
    for (const LibrarySetup& library : c.libraries) loader.AddLibrary(library.name, library.exports, library.ordinals);

    EXPECT_EQ(ResolveFailure(loader, c.declaration), c.error);
    // The frees are in the journal before the error: it ends the lookup.
    EXPECT_EQ(loader.journal, c.journal);
}

INSTANTIATE_TEST_SUITE_P(Lookup, ExternalLookup, testing::ValuesIn(kLookupCases), support::CaseName());

// Vista, and Windows 7 without KB2533623, refuse the system-directory-only
// search: the library is then loaded by its full path in the system directory.
struct FallbackCase {
    const char* name;
    bool searchRefused;
    std::string systemDirectory;
    core::ExternalDeclaration declaration;
    std::vector<LibrarySetup> libraries;
    Journal journal;
    std::optional<std::string> error;
};

const std::string kSystem32 = "C:\\Windows\\system32";
const std::string kShdocvwFullPath = kSystem32 + "\\shdocvw.dll";
const std::string kKernelFullPath = kSystem32 + "\\Kernel32.dll";
const std::string kDownloadMissing = "无法找到指定DLL库文件“shdocvw.dll”中的输出命令“DoFileDownload”";

const FallbackCase kFallbackCases[] = {
    {"SearchUnderstoodLoadsByName", false, kSystem32, kDownload,
     {{"shdocvw.dll", {"DoFileDownload"}}, {kShdocvwFullPath, {"DoFileDownload"}}},
     {"system shdocvw.dll", "export shdocvw.dll DoFileDownload"}, std::nullopt},
    {"SearchRefusedLoadsByFullPath", true, kSystem32, kDownload,
     {{kShdocvwFullPath, {"DoFileDownload"}}},
     {"system shdocvw.dll", "full path " + kShdocvwFullPath, "export " + kShdocvwFullPath + " DoFileDownload"},
     std::nullopt},
    {"SearchRefusedAndFullPathMissingFails", true, kSystem32, kDownload, {},
     {"system shdocvw.dll", "full path " + kShdocvwFullPath}, kDownloadMissing},
    {"OtherFailureTriesNoFullPath", false, kSystem32, kDownload,
     {{kShdocvwFullPath, {"DoFileDownload"}}}, {"system shdocvw.dll"}, kDownloadMissing},
    {"SystemLibraryListLoadsByFullPathToo", true, kSystem32, kConvert, {{kKernelFullPath, {"MultiByteToWideChar"}}},
     {"system Kernel32.dll", "full path " + kKernelFullPath, "export " + kKernelFullPath + " MultiByteToWideChar"},
     std::nullopt},
    {"UnknownSystemDirectoryLoadsNothing", true, "", kDownload, {{"\\shdocvw.dll", {"DoFileDownload"}}},
     {"system shdocvw.dll"}, kDownloadMissing},
};

class SystemDirectoryFallback : public testing::TestWithParam<FallbackCase> {};

TEST_P(SystemDirectoryFallback, LoadsFromTheSystemDirectoryOnly) {
    const FallbackCase& c = GetParam();
    fakes::FakeLibraryLoader loader;
    for (const LibrarySetup& library : c.libraries) loader.AddLibrary(library.name, library.exports);
    loader.refusesSystemDirectorySearch = c.searchRefused;
    loader.systemDirectory = c.systemDirectory;

    EXPECT_EQ(ResolveFailure(loader, c.declaration), c.error);
    EXPECT_EQ(loader.journal, c.journal);
}

INSTANTIATE_TEST_SUITE_P(OlderWindows, SystemDirectoryFallback, testing::ValuesIn(kFallbackCases),
                         support::CaseName());

class ProgramTable : public testing::Test {
protected:
    ProgramTable() {
        loader.AddLibrary("Kernel32.dll", {"MultiByteToWideChar"});
        loader.AddLibrary("shdocvw.dll", {"DoFileDownload"});
    }
    fakes::FakeLibraryLoader loader;
    ThrowingErrors errors;
    core::ExternalFunctionTable table{app::kExternalFunctions, loader, errors};
};

TEST_F(ProgramTable, FunctionIsLookedUpOnceThenReused) {
    const auto first = table.Resolve(app::kDoFileDownload);
    const auto journalAfterFirst = loader.journal;
    const auto second = table.Resolve(app::kDoFileDownload);

    EXPECT_EQ(first, loader.AddressOf("shdocvw.dll", "DoFileDownload"));
    EXPECT_EQ(second, first);
    EXPECT_EQ(loader.journal, journalAfterFirst) << "no second load";
}

TEST_F(ProgramTable, ReleaseFreesEachLibraryOnceInTableOrder) {
    // Looked up in the other order than the table's.
    table.Resolve(app::kDoFileDownload);
    table.Resolve(app::kMultiByteToWideChar);
    loader.journal.clear();

    table.Release();
    table.Release();

    EXPECT_EQ(loader.journal, (Journal{"free Kernel32.dll", "free shdocvw.dll"}));
    EXPECT_EQ(loader.HeldReferences("Kernel32.dll"), 0);
    EXPECT_EQ(loader.HeldReferences("shdocvw.dll"), 0);
}

TEST_F(ProgramTable, NothingLookedUpNothingReleased) {
    table.Release();
    EXPECT_TRUE(loader.journal.empty());
}

TEST_F(ProgramTable, OnlyTheEntriesCalledAreReleased) {
    table.Resolve(app::kMultiByteToWideChar);
    loader.journal.clear();
    table.Release();
    EXPECT_EQ(loader.journal, (Journal{"free Kernel32.dll"}));
}

} // namespace
