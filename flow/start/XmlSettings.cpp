/*
 * Reads settings records from XML text resources. Each Load declares the document, lets LoadRoot
 * parse into it and check the root's name, then copies the values into a new record. The copies
 * are plain strings and bools, so the record does not depend on the document once Load returns.
 */
#include "flow/start/XmlSettings.h"

#include <pugixml.hpp>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace {

// Parses the resource and hands back its root element when it has the
// expected name; an empty element otherwise.
pugi::xml_node LoadRoot(pugi::xml_document& document, const std::string& path, const char* rootName,
                        const char* className) {
    // The caller owns the document because a pugi node is only a handle into it; a root returned
    // from a local document would dangle.
    const std::string text = engine::Resources::LoadText("XMLs/" + path);
    pugi::xml_parse_result parsed = document.load_string(text.c_str());
    if (!parsed) {
        engine::Log::Error(std::string("[") + className + "] XMLs/" + path + " is not XML: " + parsed.description());
        return {};
    }
    pugi::xml_node root = document.document_element();
    // A wrong root name gives an empty node without a log entry, unlike a parse error.
    if (std::string(root.name()) != rootName) return {};
    return root;
}

// A missing element is no error: pugixml passes an empty node along the chain and the result is
// "".
std::string Text(const pugi::xml_node& parent, const char* name) { return parent.child(name).text().as_string(); }

// pugixml looks at the first character only: "1", "true" and "Yes" give true; "0", "on" or a
// missing element give false.
bool Flag(const pugi::xml_node& parent, const char* name) { return parent.child(name).text().as_bool(false); }

}  // namespace

std::unique_ptr<XML_Settings> XML_Settings::Load(const std::string& path) {
    pugi::xml_document document;
    pugi::xml_node root = LoadRoot(document, path, "Settings", "XML_Settings");
    if (!root) return nullptr;
    auto settings = std::make_unique<XML_Settings>();
    pugi::xml_node product = root.child("Product");
    // The values fill the struct by position, so their order must match the field order in the
    // header. All are strings, so a swapped pair would still compile.
    settings->product = {Text(product, "Name"),          Text(product, "Version"),
                         Text(product, "PackageName"),   Text(product, "TextureSize"),
                         Text(product, "EncryptAssets"), Text(product, "HandleDeactivateEvent"),
                         Text(product, "Language")};
    pugi::xml_node publishing = root.child("Publishing");
    settings->publishing = {Text(publishing, "Platform"), Text(publishing, "Publisher"),
                            Text(publishing, "NetworkAds"), Text(publishing, "ExternalAds")};
    pugi::xml_node debug = root.child("Debug");
    settings->debug = {Flag(debug, "ShowStats"), Flag(debug, "TrainingMode")};
    pugi::xml_node support = root.child("Support");
    settings->support = {Text(support, "DevName"), Text(support, "DevWebsite"), Text(support, "DevSupport")};
    return settings;
}

std::unique_ptr<TEMPLATE> TEMPLATE::Load(const std::string& path) {
    pugi::xml_document document;
    pugi::xml_node root = LoadRoot(document, path, "xml", "TEMPLATE");
    if (!root) return nullptr;
    auto record = std::make_unique<TEMPLATE>();
    // Without a Product element the record is still returned, with an empty name.
    record->product.name = Text(root.child("Product"), "Name");
    return record;
}
