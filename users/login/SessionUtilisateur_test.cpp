#include "users/login/QuiUTIEssai_test.h"
#include "users/login/SessionUtilisateur.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "users/login/InformationsSession.h"
#include "users/login/QuiUTI.h"

namespace qv {
namespace {

// A filler that records what it did and is ready only when told.
class TRemplisseurEssai : public TAvecInterfaces<TObjetInterfacable, IRemplisseurSessionUtilisateur> {
public:
  TRemplisseurEssai(std::string ANom, bool AConcerne, bool APret, std::vector<std::string>* AJournal)
      : TAvecInterfaces(true), Nom(std::move(ANom)), Concerne_(AConcerne), Pret(APret), Journal(AJournal) {}
  bool Concerne(ISessionUtilisateur*) override { return Concerne_; }
  bool EstPret() override { return Pret; }
  void Remplir(ISessionUtilisateur*) override { Journal->push_back(Nom); }
  std::string Nom;
  bool Concerne_, Pret;
  std::vector<std::string>* Journal;
};

struct TExtensionEssai : TAvecInterfaces<TObjetInterfacable, IInformationsSessionClientHttp> {
  explicit TExtensionEssai(std::string ANom) : TAvecInterfaces(true), Nom(std::move(ANom)) {}
  std::string NomEspace() override { return Nom; }
  std::string Nom;
};

TRef<ISessionUtilisateur> NouvelleSession(const TypeRemplisseurs& ARemplisseurs = {}) {
  return TRef<ISessionUtilisateur>(Creer<TSessionUtilisateur>(gsClientExecutable, TGUID::Nouveau(), TypeObjetsAssocies{}, TGUID::Nouveau(),
                                                              Creer<TQuiUTIEssai>(4), TypeInfosConnexionSession{}, ARemplisseurs));
}

TEST(SessionUtilisateur, TheTemporaryExtensionComesFirstAndBothDictionariesAreSearched) {
  TRef<ISessionUtilisateur> S = NouvelleSession();
  const TGUID G = IInformationsSessionClientHttp::IID;
  S->AjouterExtension(G, EnInterface(Creer<TExtensionEssai>("permanente")));
  S->AjouterExtensionTemporaire(G, EnInterface(Creer<TExtensionEssai>("temporaire")));
  EXPECT_EQ(S->Extension<IInformationsSessionClientHttp>()->NomEspace(), "temporaire");
  S->ViderExtensionsTemporaires();
  EXPECT_EQ(S->Extension<IInformationsSessionClientHttp>()->NomEspace(), "permanente");
  EXPECT_TRUE(S->ConnaitExtension(G));
  TRef<IInterface> L;
  EXPECT_FALSE(S->TryGetExtension(IInformationsSessionApi::IID, L));
  EXPECT_EQ(L, nullptr);
}

TEST(SessionUtilisateur, AnInvalidatedSessionRefusesOnlyTheCheckedOperations) {
  TRef<ISessionUtilisateur> S = NouvelleSession();
  S->EmpilerSession(NouvelleSession());
  S->Invalider();
  const std::vector<std::pair<const char*, std::function<void()>>> LRefusees = {
      {"Genre", [&] { S->Genre(); }},
      {"IdSession", [&] { S->IdSession(); }},
      {"IdInterlocuteur", [&] { S->IdInterlocuteur(); }},
      {"DefinirIdInterlocuteur", [&] { S->DefinirIdInterlocuteur(TGUID{}); }},
      {"HeureCreation", [&] { S->HeureCreation(); }},
      {"AjouterExtension", [&] { S->AjouterExtension(TGUID::Nouveau(), nullptr); }},
      {"Extensions", [&] { S->Extensions(); }},
      {"InfosConnexion", [&] { S->InfosConnexion(); }},
      {"ConnaitExtension", [&] { S->ConnaitExtension(TGUID{}); }},
  };
  for (const auto& [Nom, Operation] : LRefusees) {
    SCOPED_TRACE(Nom);
    try {
      Operation();
      ADD_FAILURE() << "no exception";
    } catch (const Exception& E) {
      EXPECT_STREQ(E.what(), "Session invalide");
    }
  }
  EXPECT_NE(S->Qui(), nullptr);
  EXPECT_NO_THROW(S->ViderExtensionsTemporaires());
  EXPECT_NO_THROW(S->ViderCachesQui());
  EXPECT_NO_THROW(S->AppliquerRemplisseursEnAttente());
  EXPECT_EQ(S->NombreSessionsEmpilees(), 1);
  EXPECT_NE(S->DepilerSession(), nullptr);
  EXPECT_EQ(S->DepilerSession(), nullptr);
  EXPECT_EQ(S->NombreSessionsEmpilees(), 0);
}

TEST(SessionUtilisateur, FillersRunWhenReadyWaitOtherwiseAndAreDroppedWhenNotConcerned) {
  std::vector<std::string> J;
  auto* LPret = Creer<TRemplisseurEssai>("pret", true, true, &J);
  auto* LAttente = Creer<TRemplisseurEssai>("attente", true, false, &J);
  auto* LEtranger = Creer<TRemplisseurEssai>("etranger", false, true, &J);
  TypeRemplisseurs L = {InterfaceDe<IRemplisseurSessionUtilisateur>(LPret), InterfaceDe<IRemplisseurSessionUtilisateur>(LAttente),
                        InterfaceDe<IRemplisseurSessionUtilisateur>(LEtranger)};
  TRef<ISessionUtilisateur> S = NouvelleSession(L);
  EXPECT_EQ(J, std::vector<std::string>{"pret"});
  try {
    S->AppliquerRemplisseursEnAttente();
    ADD_FAILURE() << "no exception";
  } catch (const Exception& E) {
    EXPECT_STREQ(E.what(), "Pas prêt encore ?");
  }
  LAttente->Pret = true;
  S->AppliquerRemplisseursEnAttente();
  S->AppliquerRemplisseursEnAttente();
  EXPECT_EQ(J, (std::vector<std::string>{"pret", "attente"}));
}

TEST(SessionUtilisateur, TheApplicationIdentityIsNoIndividual) {
  std::unique_ptr<TQui, TLibererObjet> Q(Creer<TQuiApplication>(nullptr));
  EXPECT_EQ(Q->GenreIndividu(), 255);
  EXPECT_EQ(Q->Ident(), 0u);
  EXPECT_EQ(Q->Numero(), 0u);
  EXPECT_TRUE(EstQuiApplication(Q.get()));
  uint32_t N = 9;
  EXPECT_FALSE(EstQuiUTI(Q.get(), N));
  EXPECT_EQ(N, 0u);
}

TEST(InformationsSession, ARelayedClientShowsItsRelayAndAMissingKindIsRefused) {
  std::unique_ptr<TDictionnaireExtensions, TLibererObjet> E(Creer<TDictionnaireExtensions>());
  const TGUID LRelais = TGUID::Nouveau();
  E->AjouterExtension(IInformationsSessionClientExecutable::IID,
                      EnInterface(Creer<TInformationsSessionClientExecutable>(PVX_QV, GAV_Client, TypeVersion{{2024, 1}}, "poste", false, LRelais)));
  const auto L = InformationsSessionClientExecutable(*E);
  EXPECT_FALSE(L->ConnexionDirecte());
  EXPECT_EQ(L->IdentifiantPasserelle(), LRelais);
  EXPECT_EQ(L->NomPoste(), "poste");
  try {
    InformationsSessionClientHttp(*E);
    ADD_FAILURE() << "no exception";
  } catch (const Exception& X) {
    EXPECT_EQ(std::string(X.what()), "Extension non recensée " + IInformationsSessionClientHttp::IID.EnChaine());
  }
}

TEST(IdentifiantJournalSession, IsTheFirstSixteenBytesOfTheSha256OfTheToken) {
  // Checked against Python's hashlib: sha256(bytes(16)).digest()[:16] read in GUID layout.
  EXPECT_EQ(IdentifiantJournalSession(TGUID{}), "{FF084737-71F7-D59D-979E-C875D56CD228}");
  const TGUID L = TGUID::Nouveau();
  EXPECT_EQ(IdentifiantJournalSession(L), IdentifiantJournalSession(L));
  EXPECT_NE(IdentifiantJournalSession(L), L.EnChaine());
}

}  // namespace
}  // namespace qv
