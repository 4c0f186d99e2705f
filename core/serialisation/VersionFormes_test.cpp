#include "core/serialisation/VersionFormes.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/base/Exceptions.h"
#include "core/base/Flux.h"
#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/DocumentXml.h"
#include "core/serialisation/OutilExterne_test.h"

namespace qv {
namespace {

std::string EcrireBinaire(const TypeVersion& AVersion) {
  std::unique_ptr<TBinaryFormatter, TLibererObjet> F{Creer<TBinaryFormatter>()};
  AVersion.Serialiser(*F);
  return static_cast<TFluxMemoire&>(F->GetStream()).EnChaine();
}

TypeVersion LireBinaire(std::string_view AOctets) {
  TFluxMemoire LFlux(AOctets);
  std::unique_ptr<TBinaryFormatter, TLibererObjet> F{Creer<TBinaryFormatter>(TEncodage::UTF8(), &LFlux, false)};
  TypeVersion L;
  L.Deserialiser(*F);
  return L;
}

// The formatter form is a signed count and unsigned numbers, little-endian: Python's struct
// reads back what we wrote.
TEST(VersionFormes, FormeDuFormateurLueParStruct) {
  const TypeVersion L{{2023, 0, 1, 4294967295u}};
  const std::string LOctets = EcrireBinaire(L);
  EXPECT_EQ(test::ExecuterPython("import struct,sys; b=sys.stdin.buffer.read(); n=struct.unpack_from(\"<i\",b)[0]; "
                                 "print(n, struct.unpack_from(\"<%dI\" % n, b, 4), len(b))",
                                 LOctets),
            "4 (2023, 0, 1, 4294967295) 20\n");
  EXPECT_EQ(LireBinaire(LOctets), L);
  EXPECT_EQ(LireBinaire(EcrireBinaire(TypeVersion{})), TypeVersion{});
}

TEST(VersionFormes, CompteImpossibleRefuseSansAllouer) {
  const std::string LNegatif("\xff\xff\xff\xff", 4);
  EXPECT_THROW(LireBinaire(LNegatif), ERangeError);
  const std::string LEnorme("\xff\xff\xff\x7f\x01\x00\x00\x00", 8);
  EXPECT_THROW(LireBinaire(LEnorme), EReadError);
  const std::string LCourt("\x02\x00\x00\x00\x01\x00\x00\x00", 8);
  EXPECT_ANY_THROW(LireBinaire(LCourt));
}

TEST(VersionFormes, FormeXmlRemplaceEtRelit) {
  TDocumentXml LDocument("Parametres");
  TypeVersion{{1, 2}}.SerialiserDansXml(LDocument.Racine());
  const TElementXml LVersion = TypeVersion{{2023, 0, 1, 0}}.SerialiserDansXml(LDocument.Racine());
  EXPECT_EQ(LVersion.Nom(), "TypeVersion");
  const std::string LTexte = LDocument.EnTexte();
  EXPECT_EQ(test::ExecuterCommande("xmllint --xpath \"count(/Parametres/TypeVersion)\" -", LTexte), "1\n");
  EXPECT_EQ(test::ExecuterCommande("xmllint --xpath \"/Parametres/TypeVersion/Numero/text()\" -", LTexte), "2023\n0\n1\n0\n");

  TypeVersion L;
  L.DeserialiserDepuisXml(TDocumentXml::Charger(LTexte)->Racine());
  EXPECT_EQ(L, (TypeVersion{{2023, 0, 1, 0}}));
  L.DeserialiserDepuisXml(TDocumentXml::Charger("<a><Autre/></a>")->Racine());
  EXPECT_EQ(L, TypeVersion{});
}

TEST(VersionFormes, XmlNumerosVidesOuFaux) {
  TypeVersion L{{5}};
  L.DeserialiserDepuisXml(
      TDocumentXml::Charger("<a><TypeVersion><Numero>3</Numero><Numero/><Numero>-1</Numero></TypeVersion></a>")->Racine());
  EXPECT_EQ(L.Numeros, (std::vector<uint32_t>{3, 4294967295u}));
  EXPECT_THROW(L.DeserialiserDepuisXml(
                   TDocumentXml::Charger("<a><TypeVersion><Numero>8</Numero><Numero>x</Numero></TypeVersion></a>")->Racine()),
               EConvertError);
  EXPECT_EQ(L.Numeros, (std::vector<uint32_t>{3, 4294967295u}));
}

TEST(VersionFormes, ComparateurDesDescriptionsDeChamps) {
  const TRef<IComparateurNonType> L = ComparateurAttribut<TypeVersion>();
  ASSERT_TRUE(L);
  const TypeVersion A{{1, 2}}, B{{1, 2, 0}};
  EXPECT_EQ(TComparerVersion::ComparerVersion(&A, &B), -1);
  EXPECT_EQ(TComparerVersion::ComparerVersion(&B, &A), 1);
  EXPECT_EQ(TComparerVersion::ComparerVersion(&A, &A), 0);
}

}  // namespace
}  // namespace qv
