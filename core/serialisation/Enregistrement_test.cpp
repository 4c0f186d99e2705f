#include "core/serialisation/Enregistrement.h"

#include <gtest/gtest.h>

#include "core/base/Enumeration.h"

namespace qv {
namespace essai_enregistrement {

QV_ENUMERATION(TypeJour, Lundi, Mardi, Mercredi)
struct TypeAdresse {
  std::string Rue;
  std::string Ville;
  int32_t CodePostal = 0;
};
QV_ENREGISTREMENT(TypeAdresse, Rue, Ville, CodePostal)
struct TypeCours {
  uint8_t Genre = 0;
  int32_t Numero = 0;
  TypeAdresse Adresse;
  TTableauIndexe<TypeJour, int16_t> Heures;
  void* Inconnu = nullptr;
};
QV_ENREGISTREMENT(TypeCours, Genre, Numero, Adresse, Heures, Inconnu)

}  // namespace essai_enregistrement

namespace {
using namespace essai_enregistrement;

TEST(Enregistrement, DecritLesChampsAvecLeursOffsetsEtLeursTypes) {
  const TInfoType& I = InfoType<TypeCours>();
  EXPECT_EQ(I.Genre, tkRecord);
  EXPECT_EQ(I.Nom, "TypeCours");
  EXPECT_EQ(I.Taille, sizeof(TypeCours));
  struct Attendu {
    const char* Nom;
    size_t Offset;
    const TInfoType* Type;
  };
  const Attendu KAttendus[] = {
      {"Genre", offsetof(TypeCours, Genre), &InfoType<uint8_t>()},
      {"Numero", offsetof(TypeCours, Numero), &InfoType<int32_t>()},
      {"Adresse", offsetof(TypeCours, Adresse), &InfoType<TypeAdresse>()},
      {"Heures", offsetof(TypeCours, Heures), &InfoType<TTableauIndexe<TypeJour, int16_t>>()},
      {"Inconnu", offsetof(TypeCours, Inconnu), nullptr},
  };
  ASSERT_EQ(I.Champs.size(), std::size(KAttendus));
  for (size_t K = 0; K < I.Champs.size(); ++K) {
    SCOPED_TRACE(KAttendus[K].Nom);
    EXPECT_EQ(I.Champs[K].Nom, KAttendus[K].Nom);
    EXPECT_EQ(I.Champs[K].Offset, KAttendus[K].Offset);
    EXPECT_EQ(I.Champs[K].Type, KAttendus[K].Type);
  }
  const TInfoType& A = *I.Champs[2].Type;
  ASSERT_EQ(A.Champs.size(), 3u);
  EXPECT_EQ(A.Champs[1].Nom, "Ville");
  EXPECT_EQ(A.Champs[1].Offset, offsetof(TypeAdresse, Ville));
}

TEST(Enregistrement, UnTableauIndexeParUneEnumerationConnaitSesIndices) {
  const TInfoType& T = InfoType<TTableauIndexe<TypeJour, int16_t>>();
  EXPECT_EQ(T.Genre, tkArray);
  EXPECT_EQ(T.NombreElements, 3u);
  EXPECT_EQ(T.Element, &InfoType<int16_t>());
  ASSERT_TRUE(T.Indice);
  EXPECT_EQ(T.Indice->Noms, (std::vector<std::string>{"Lundi", "Mardi", "Mercredi"}));
  EXPECT_EQ((InfoType<std::array<double, 4>>().Indice), nullptr);
}

}  // namespace
}  // namespace qv
