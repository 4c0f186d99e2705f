#include "comm/canal/RoutinesCanal.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace qv {
namespace {

TEST(RoutinesCanal, AdresseDistanteDUneDescription) {
  const struct {
    const char* Description;
    bool Lu;
    const char* Adresse;
  } LCas[] = {
      {R"({"type":"tcp","role":"server","remoteaddress":"[::1]:8080"})", true, "[::1]"},
      {R"({"type":"tcp","remoteaddress":"10.0.0.1:21200"})", true, "10.0.0.1"},
      {R"({"type":"tcp","remoteaddress":"10.0.0.1"})", true, ""},
      {R"({"type":"tcp","remoteaddress":"[::1"})", true, ""},
      {R"({"type":"namedpipe","role":"client","name":"\\\\.\\pipe\\a"})", true, ""},
      {R"({"type":"tcp"})", false, ""},
      {R"({"type":"tcp","remoteaddress":12})", false, ""},
      {R"({"type":3})", false, ""},
      {R"({"remoteaddress":"10.0.0.1:1"})", false, ""},
      {R"(["type","tcp"])", false, ""},
      {"{\"type\":", false, ""},
      {"", false, ""},
  };
  for (const auto& C : LCas) {
    std::string L = "x";
    EXPECT_EQ(TryAdresseDistanteCanal(C.Description, L), C.Lu) << C.Description;
    EXPECT_EQ(L, C.Adresse) << C.Description;
    if (C.Lu) continue;
    try {
      AdresseDistanteCanal(C.Description);
      ADD_FAILURE() << C.Description;
    } catch (const Exception& E) {
      EXPECT_EQ(E.Message(), KMessageInfosCanalIncompletes);
    }
  }
  std::string L;
  EXPECT_TRUE(LireChaineJson(nlohmann::json::parse(R"({"a":{"b":"c"}})"), "a.b", L));
  EXPECT_EQ(L, "c");
  EXPECT_FALSE(LireChaineJson(nlohmann::json::parse(R"({"a":{"b":1}})"), "a.b", L));
  EXPECT_FALSE(LireChaineJson(nlohmann::json::parse(R"({"a":"b"})"), "a.b", L));
}

// Routes written as text: "I" an interlocutor step (GUID n° of the digit that follows),
// "c" an intermediary step.
TypeInfoItineraire Itineraire(const std::string& ATexte) {
  TypeInfoItineraire L;
  for (size_t I = 0; I < ATexte.size(); ++I) {
    TypeInfoEtapeItineraire E;
    E.EstInterlocuteur = ATexte[I] == 'I';
    if (E.EstInterlocuteur) {
      E.IDInterlocuteur.D1 = static_cast<uint32_t>(ATexte[++I] - '0');
    } else {
      E.Nom = "canal" + std::to_string(I);
    }
    L.push_back(E);
  }
  return L;
}

TEST(RoutinesCanal, CanauxDUnItineraire) {
  TGUID KPropre;
  KPropre.D1 = 99;
  const struct {
    const char* Itineraire;
    int Premier;  // D1 of the answer, -1: False
    int Dernier;
    const char* Nom;  // description of the first channel, nullptr: False
  } LCas[] = {
      {"I1cc", 99, 99, "canal3"},
      {"I1ccI2", 2, 2, "canal3"},
      {"I1ccI2ccI3", 2, 3, "canal3"},
      {"I1ccI2cc", 2, 99, "canal3"},
      {"cc", 99, 99, "canal1"},
      {"c", -1, -1, nullptr},
      {"", -1, -1, nullptr},
      {"I1cI2", -1, -1, nullptr},
      {"I1ccc", -1, 99, nullptr},
      {"I1I2", -1, -1, nullptr},
  };
  for (const auto& C : LCas) {
    const TypeInfoItineraire L = Itineraire(C.Itineraire);
    TGUID LId;
    EXPECT_EQ(ChercherApresPremierCanal(KPropre, L, LId), C.Premier >= 0) << C.Itineraire;
    if (C.Premier >= 0) {
      EXPECT_EQ(LId.D1, static_cast<uint32_t>(C.Premier)) << C.Itineraire;
    }
    EXPECT_EQ(ChercherApresDernierCanal(KPropre, L, LId), C.Dernier >= 0) << C.Itineraire;
    if (C.Dernier >= 0) {
      EXPECT_EQ(LId.D1, static_cast<uint32_t>(C.Dernier)) << C.Itineraire;
    }
    std::string LNom;
    EXPECT_EQ(NomCanalItineraire(L, LNom), C.Nom != nullptr) << C.Itineraire;
    if (C.Nom) {
      EXPECT_EQ(LNom, C.Nom) << C.Itineraire;
    }
  }
  // The gateway is the image right after the first channel; only a resolved image counts.
  TypeInfoItineraire L = Itineraire("I1ccI2");
  TGUID LId;
  EXPECT_FALSE(IdPasserelleItineraire(L, LId));
  L[3].Interlocuteur = TRef<IInterlocuteur>(Creer<TInterlocuteur>(0, nullptr, nullptr, false, TGUID{}, nullptr, true));
  EXPECT_TRUE(IdPasserelleItineraire(L, LId));
  EXPECT_EQ(LId.D1, 2u);
  L[3].Interlocuteur = TRef<IInterlocuteur>(Creer<TInterlocuteur>(0, nullptr, nullptr, false));
  EXPECT_FALSE(IdPasserelleItineraire(L, LId));
  EXPECT_FALSE(IdPasserelleItineraire(Itineraire("cc"), LId));
}

TEST(RoutinesCanal, SansCanalAChiffrerLaCleNEstPasGeneree) {
  const TRef<IInterlocuteur> L(Creer<TInterlocuteur>(0, nullptr, nullptr, false));
  TypeOctets LCle;
  EXPECT_FALSE(TryGenererCleCanal(L.Get(), TGUID::Nouveau(), LCle));
  EXPECT_FALSE(TryGenererCleCanalAppelant(L.Get(), LCle));
  EXPECT_TRUE(LCle.empty());
  EXPECT_FALSE(TryDefinirCleCanalServeur(L.Get(), {1}));
  EXPECT_FALSE(TerminerPremierCanal(L.Get(), TGUID::Nouveau()));
  for (const auto& F : {std::function<void()>([&] { GenererCleCanalAppelant(L.Get()); }),
                        std::function<void()>([&] { DefinirCleCanalServeur(L.Get(), {1}); })}) {
    try {
      F();
      ADD_FAILURE();
    } catch (const Exception& E) {
      EXPECT_EQ(E.Message(), KMessageCanalAChiffrerNonIdentifie);
    }
  }
  L->SetConnecte(false);
}

}  // namespace
}  // namespace qv
