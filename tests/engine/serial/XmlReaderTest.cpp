/*
 * Checks the tree that ParseXml builds, the errors it reports, and the quick LooksLikeXml test. A
 * node offers its name, joined text, attributes and children; a missing child or attribute is a
 * null pointer. Failure gives an empty result and, if the caller passed a string, a message.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/serial/XmlReader.h"

using namespace Engine;

TEST(XmlReader, ReadsElementsAttributesAndTextInOrder) {
    const char* text = R"(<?xml version="1.0" encoding="utf-8"?>
<SaveData xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
  <mainData currentScene="3">
    <playerName>Ann &amp; <![CDATA[<Bob>]]></playerName>
    <item id="1"/>
    <item id="2">二</item>
  </mainData>
</SaveData>)";
    ASSERT_TRUE(LooksLikeXml(text));
    std::string error;
    const auto root = ParseXml(text, &error);
    ASSERT_TRUE(root) << error;
    EXPECT_EQ(root->name, "SaveData");
    const XmlNode* main = root->Child("mainData");
    ASSERT_NE(main, nullptr);
    ASSERT_NE(main->Attribute("currentScene"), nullptr);
    EXPECT_EQ(*main->Attribute("currentScene"), "3");
    EXPECT_EQ(main->Attribute("missing"), nullptr);
    // The line breaks and spaces between child elements do not count as text.
    EXPECT_TRUE(main->text.empty());
    // The decoded entity and the CDATA section join into one string.
    EXPECT_EQ(main->Child("playerName")->text, "Ann & <Bob>");
    const auto items = main->Children("item");
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(*items[0]->Attribute("id"), "1");
    EXPECT_EQ(items[1]->text, "二");
    EXPECT_EQ(main->Child("nothing"), nullptr);
}

TEST(XmlReader, ReportsWhereABrokenDocumentFails) {
    std::string error;
    EXPECT_FALSE(ParseXml("<a>\n  <b></c>\n</a>", &error));
    EXPECT_TRUE(error.starts_with("line 2, column ")) << error;
    EXPECT_FALSE(ParseXml("", &error));
    // The error pointer may be null.
    EXPECT_FALSE(ParseXml(std::string(2000, '<') + "x", nullptr));

    // The document is well formed, so only its depth can be refused.
    std::string deep;
    for (int i = 0; i < 1000; ++i) {
        deep += "<a>";
    }
    for (int i = 0; i < 1000; ++i) {
        deep += "</a>";
    }
    EXPECT_FALSE(ParseXml(deep, &error));
    EXPECT_NE(error.find("nested deeper"), std::string::npos) << error;
}

TEST(XmlReader, RecognisesXmlText) {
    EXPECT_TRUE(LooksLikeXml("<?xml ..."));
    // This is a loose look at the text, not a parse: passing it does not mean that ParseXml will
    // succeed.
    EXPECT_TRUE(LooksLikeXml("junk xml version junk"));
    EXPECT_FALSE(LooksLikeXml("{\"xml\": 1}"));
    EXPECT_FALSE(LooksLikeXml("Binary"));
}
