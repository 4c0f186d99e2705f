#include "users/login/GestionSessionsUtilisateurs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/base/TraceSimple.h"

#include "core/base/InformationApplicationEssai_test.h"
#include "users/login/SessionsEssai_test.h"

namespace qv {
namespace {

// Writes every notification it hears, naming sessions by their caller's ident.
class TAbonneEssai : public TAvecInterfaces<TObjetInterfacable, INotifSession> {
public:
  explicit TAbonneEssai(bool ALever = false) : TAvecInterfaces(true), Lever(ALever) {}
  void NouvelleSession(TRef<ISessionUtilisateur> S) override { Noter("+", S); }
  void ChangementSessionCourante(TRef<ISessionUtilisateur> S) override { Noter("=", S); }
  void FermetureSession(TRef<ISessionUtilisateur> S) override { Noter("-", S); }
  std::string Prendre() { return std::exchange(Journal, std::string()); }
  std::string Journal;
  bool Lever;

private:
  void Noter(const char* A, const TRef<ISessionUtilisateur>& S) {
    Journal += std::string(A) + (S ? std::to_string(S->Qui()->Ident()) : std::string("nil")) + ";";
    if (Lever) throw Exception("abonné en échec");
  }
};

class Sessions : public ::testing::Test {
public:
  Sessions() {
    E.Notifieur->Invocateur()->Abonner(TRef<INotifSession>(Abonne.Get()));
    G->CreerSessionApplicative();
    Abonne->Prendre();
  }
  TRef<ISessionUtilisateur> Courante() { return G->AccesseurSessionCourante()->SessionCourante(); }
  uint32_t IdentCourant() { return Courante() ? Courante()->Qui()->Ident() : 999; }
  TRef<ISessionUtilisateur> Client(uint32_t AIdent, const TGUID& AInterlocuteur = TGUID::Nouveau(),
                                   TypeGenreApplicationVexor AGenre = GAV_Client, bool ALocal = false) {
    return G->CreerSessionClientExecutable(PVX_QV, AGenre, TypeVersion{{2024, 1, 0, 0}}, "poste", true, TGUID{}, ALocal, TGUID::Nouveau(),
                                           AInterlocuteur, nullptr, TypeStatutConnexion::DemandeModif, TypeStatutConnexion::AutoriseModif,
                                           0, AIdent, PL_VexorJetonSAV, false);
  }

  test::TSessionsEssai E{InterfaceDe<IInformationApplication>(Creer<test::TInformationApplicationEssai<>>("QvServer", PVX_QV))};
  TGestionSessionsUtilisateurs* G = E.Gestion.Get();
  TRef<TAbonneEssai> Abonne{Creer<TAbonneEssai>()};
};

TEST_F(Sessions, ClosingTheCurrentSessionWaitsForTheNextChangeOfCurrentSession) {
  TRef<ISessionUtilisateur> A = Client(1);
  G->ActiverSession(A->IdSession(), true);
  G->FermerSessionClient(A->IdSession(), TGUID{}, nullptr);
  // Only marked: still registered, still valid, nobody told.
  EXPECT_EQ(G->TrouverSession(A->IdSession()), A);
  EXPECT_EQ(Abonne->Prendre(), "+1;=1;");
  G->RestaurerContexteSession({TGUID{}, 0});
  EXPECT_EQ(Abonne->Prendre(), "-1;=0;");
  EXPECT_THROW(A->IdSession(), Exception);
  EXPECT_EQ(G->NombreSessions(), 1);
}

TEST_F(Sessions, EdgeCasesOfTheCurrentSessionAndTheSections) {
  struct TypeCas {
    const char* Nom;
    std::function<void(Sessions&)> Agir;
    uint32_t IdentAttendu;  // 999: no current session
  };
  const std::vector<TypeCas> LCas = {
      {"FermerSessionCourante on the application session does nothing", [](Sessions& T) { T.G->FermerSessionCourante(); }, 0},
      {"FermerSessionCourante on a client goes back to the application",
       [](Sessions& T) {
         T.G->ActiverSession(T.Client(5)->IdSession(), true);
         T.G->FermerSessionCourante();
       },
       0},
      {"restoring the context of no session makes nothing current",
       [](Sessions& T) {
         T.G->DefinirSessionCourante(nullptr, 0);
         const TypeContexteRestaurationSession C = T.G->ContexteSessionCourante();
         EXPECT_TRUE(C.IdSession.EstNul());
         EXPECT_EQ(C.NiveauImpersonnalisation, -1);
         T.G->RestaurerContexteSession(C);
       },
       0},
      {"SortirSection after a section entered without current session leaves the application",
       [](Sessions& T) {
         T.G->DefinirSessionCourante(nullptr, 0);
         const int32_t N = T.G->EntrerSectionEnTantQueApp();
         T.G->SortirSection(N);
       },
       0},
      {"a section as the application comes back to the client",
       [](Sessions& T) {
         T.G->ActiverSession(T.Client(6)->IdSession(), true);
         const int32_t N = T.G->EntrerSectionEnTantQueApp();
         EXPECT_EQ(T.IdentCourant(), 0u);
         T.G->SortirSection(N);
       },
       6},
  };
  for (const TypeCas& C : LCas) {
    SCOPED_TRACE(C.Nom);
    G->RestaurerContexteSession({TGUID{}, 0});
    C.Agir(*this);
    EXPECT_EQ(IdentCourant(), C.IdentAttendu);
  }
  // The empty context names the application session, registered under the empty GUID.
  G->DefinirSessionCourante(nullptr, 0);
  G->RestaurerContexteSession({TGUID{}, -1});
  EXPECT_EQ(IdentCourant(), 0u);
}

TEST_F(Sessions, TheEmptyGuidAndUnknownSessionsAreRefused) {
  auto Message = [](const std::function<void()>& A) {
    try {
      A();
    } catch (const Exception& X) {
      return std::string(X.what());
    }
    return std::string("rien");
  };
  EXPECT_EQ(Message([&] { G->TrouverSession(TGUID{}); }), "Erreur interne ! Session applicative usurpée ?");
  EXPECT_EQ(Message([&] { G->ActiverSession(TGUID::Nouveau(), true); }), "Erreur. Session utilisateur invalide");
  EXPECT_EQ(G->ActiverSession(TGUID::Nouveau(), false), nullptr);
  EXPECT_EQ(IdentCourant(), 0u);
  G->FermerSessionApplicative();
  EXPECT_EQ(Message([&] { G->BasculerSurLaSessionApplicative(); }), "Erreur. Session applicative invalide");
  EXPECT_EQ(Message([&] { Client(1); }), "Aucun Qui trouvé pour cette session !");
}

TEST_F(Sessions, TheLocalClientIsNeverCountedOrListedAndClosingItForgetsIt) {
  TRef<ISessionUtilisateur> LLocale = Client(1, TGUID::Nouveau(), GAV_Client, true);
  Client(2);
  Client(3, TGUID::Nouveau(), DIZ_Relais);
  Client(4, TGUID{});  // no interlocutor: not counted
  const TypeDecompteSessions D = G->DecompteSessions();
  EXPECT_EQ(D.NbClientsLourd, 1);
  EXPECT_EQ(D.NbRelais, 1);
  const std::vector<TypeAffichageSession> L = G->SessionsAffichees({FAS_ClientExecutable, FAS_ClientHttp});
  ASSERT_EQ(L.size(), 2u);
  for (const TypeAffichageSession& R : L) EXPECT_NE(R.IdSession, LLocale->IdSession());
  const TypeContexteImpersonnalisation C{G->EntrerSectionEnTantQueClientLocale()};
  EXPECT_EQ(IdentCourant(), 1u);
  G->SortirSection(C.NiveauImpersonnalisation);
  G->FermerSessionClient(LLocale->IdSession(), TGUID{}, nullptr);
  EXPECT_THROW(G->EntrerSectionEnTantQueClientLocale(), Exception);
}

TEST_F(Sessions, ExisteSessionMatchesByKind) {
  Client(7);
  G->CreerSessionClientHttp(TGUID::Nouveau(), TGUID::Nouveau(), nullptr, TypeStatutConnexion::DemandeModif, TypeStatutConnexion::AutoriseModif,
                            0, 8, PL_Vexor, false, "espace");
  G->CreerSessionApi(TGUID::Nouveau(), 0, 9, {});
  struct TypeCas {
    TypeGenreSession Genre;
    TypeProduitVexorSystemes Produit;
    TypeGenreApplicationVexor Application;
    uint32_t Ident;
    bool Attendu;
  };
  const std::vector<TypeCas> LCas = {
      {gsClientExecutable, PVX_QV, GAV_Client, 7, true},      {gsClientExecutable, PVX_QV, DIZ_Relais, 7, false},
      {gsClientExecutable, PVX_QV, GAV_Client, 8, false},     {gsClientHttp, PVX_QV, DIZ_Relais, 8, true},
      {gsApi, PVX_QV, DIZ_Relais, 9, true},                   {gsApi, static_cast<TypeProduitVexorSystemes>(3), GAV_Client, 9, false},
      {gsApplicative, PVX_QV, GAV_Client, 0, false},
  };
  for (const TypeCas& C : LCas) {
    SCOPED_TRACE(std::to_string(C.Genre) + "/" + std::to_string(C.Ident));
    EXPECT_EQ(G->ExisteSession(C.Genre, C.Produit, C.Application, 0, C.Ident), C.Attendu);
  }
}

TEST_F(Sessions, ViderDropsSessionsWithoutTellingOrInvalidating) {
  TRef<ISessionUtilisateur> A = Client(1);
  Abonne->Prendre();
  G->Vider();
  EXPECT_EQ(Abonne->Prendre(), "");
  EXPECT_NO_THROW(A->IdSession());
  EXPECT_EQ(G->NombreSessions(), 0);
}

TEST_F(Sessions, ClosingTheSessionsOfAnInterlocutorRunsTheActionsAndTellsEachOnce) {
  const TGUID I = TGUID::Nouveau();
  Client(1, I);
  Client(2, I);
  Client(3);
  EXPECT_TRUE(G->FermerSessionsInterlocuteur(TGUID::Nouveau(), nullptr, {}).empty());
  Abonne->Prendre();
  EXPECT_EQ(G->FermerSessionsInterlocuteur(I, nullptr, {}).size(), 2u);
  const std::string J = Abonne->Prendre();
  EXPECT_TRUE(J == "-1;-2;" || J == "-2;-1;") << J;
  EXPECT_EQ(G->NombreSessions(), 2);
  // The whole server image gone: every remote session closes.
  G->FermerSessionsDistantes();
  EXPECT_EQ(G->NombreSessions(), 1);
}

TEST_F(Sessions, PartagerJetonMovesOnlyASessionOfItsOwner) {
  const TGUID A = TGUID::Nouveau(), B = TGUID::Nouveau();
  TRef<ISessionUtilisateur> S = Client(1, A);
  G->PartagerJeton(B, TGUID::Nouveau(), nullptr, S->IdSession());
  EXPECT_EQ(S->IdInterlocuteur(), A);
  G->PartagerJeton(A, B, nullptr, S->IdSession());
  EXPECT_EQ(S->IdInterlocuteur(), B);
}

TEST_F(Sessions, ASubscriberThatRaisesDoesNotStopTheOthers) {
  TRef<TAbonneEssai> LLeve(Creer<TAbonneEssai>(true));
  TRef<TAbonneEssai> LSuivant(Creer<TAbonneEssai>());
  E.Notifieur->Invocateur()->Abonner(TRef<INotifSession>(LLeve.Get()), true);
  E.Notifieur->Invocateur()->Abonner(TRef<INotifSession>(LSuivant.Get()));
  EXPECT_NO_THROW(Client(1));
  EXPECT_EQ(LLeve->Prendre(), "+1;");
  EXPECT_EQ(LSuivant->Prendre(), "+1;");
}

TEST_F(Sessions, TheTemporaryExtensionsOfTheSessionLeftAreEmptiedOnlyFromLevelZero) {
  TRef<ISessionUtilisateur> A = Client(1);
  G->ActiverSession(A->IdSession(), true);
  A->AjouterExtensionTemporaire(IInformationsSessionApi::IID, EnInterface(Creer<TInformationsSessionApi>(PVX_QV)));
  G->BasculerSurLaSessionApplicative();
  EXPECT_TRUE(A->ConnaitExtension(IInformationsSessionApi::IID));
  G->ActiverSession(A->IdSession(), true);
  G->RestaurerContexteSession({TGUID{}, 0});
  EXPECT_FALSE(A->ConnaitExtension(IInformationsSessionApi::IID));
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// The disconnection management of the trace check: every label it is given goes to a trace
// file, as the real one traces its watches.
class TDeconnexionsTracees : public TAvecInterfaces<TObjetInterfacable, IGestionDeconnexions> {
public:
  explicit TDeconnexionsTracees(const std::string& AFichier)
      : TAvecInterfaces(true), Trace(Creer<TTraceSimple>("DebugDeconnexionsEssai" + TGUID::Nouveau().EnChaine(), AFichier, true, 1, false)) {
    Trace->Activer(1);
  }
  void DemarrerSurveillanceClient(const TGUID& A, const TRef<IInterlocuteur>&, const std::string& C) override { Trace->Tracer(A.EnChaine() + " " + C); }
  void ArreterSurveillanceClient(const TGUID& A, const TGUID&, const std::string& C) override { Trace->Tracer(A.EnChaine() + " " + C); }
  void DemarrerSurveillanceServeur(const TRef<IInterlocuteur>&, const std::string&) override {}
  void ArreterSurveillanceServeur(const TRef<IInterlocuteur>&, const std::string&) override {}
  TRef<IInvocateurMultiple<IAbonneDeconnexions>> GetInvocateurAbonnes() override { return Abonnes; }
  void Arreter() override {}
  TRef<IInvocateurMultiple<IAbonneDeconnexions>> Abonnes = TInvocateurMultiple::Creer<IAbonneDeconnexions>(geiPoursuivre);
  std::unique_ptr<TTraceSimple, TLibererObjet> Trace;
};

TEST(TracesDesSessions, NoTraceHoldsATokenOnlyItsJournalIdentifier) {
  const std::filesystem::path LDossier = std::filesystem::temp_directory_path() / ("qv_traces_sessions_" + TGUID::Nouveau().EnChaine());
  std::filesystem::create_directories(LDossier);
  std::vector<TGUID> LJetons;
  {
    TRef<TDeconnexionsTracees> D(Creer<TDeconnexionsTracees>((LDossier / "Sessions.traces").string()));
    test::TSessionsEssai E(nullptr, TRef<IGestionDeconnexions>(D.Get()));
    // The watches are labelled only when an interlocutor is given: the test's network image.
    TRef<IInterlocuteur> LInterlocuteur = InterfaceDe<IInterlocuteur>(Creer<TInterlocuteur>(0, nullptr, nullptr, false));
    for (int I = 0; I < 3; ++I) {
      const TGUID J = TGUID::Nouveau(), LIdInterlocuteur = TGUID::Nouveau();
      LJetons.push_back(J);
      E.Gestion->CreerSessionClientExecutable(PVX_QV, GAV_Client, TypeVersion{{2024, 1}}, "poste", true, TGUID{}, false, J, LIdInterlocuteur,
                                              LInterlocuteur, TypeStatutConnexion::DemandeModif, TypeStatutConnexion::AutoriseModif, 0,
                                              I + 1, PL_VexorJetonSAV, false);
      E.Gestion->PartagerJeton(LIdInterlocuteur, TGUID::Nouveau(), LInterlocuteur, J);
      E.Gestion->FermerSessionClient(J, TGUID{}, LInterlocuteur);
    }
  }
  size_t LFichiers = 0;
  for (const auto& F : std::filesystem::recursive_directory_iterator(LDossier)) {
    std::ifstream L(F.path(), std::ios::binary);
    const std::string LTexte((std::istreambuf_iterator<char>(L)), std::istreambuf_iterator<char>());
    ++LFichiers;
    for (const TGUID& J : LJetons) {
      std::string LHexa = J.EnChaine();
      std::erase_if(LHexa, [](char C) { return C == '{' || C == '}' || C == '-'; });
      EXPECT_EQ(LTexte.find(J.EnChaine()), std::string::npos);
      EXPECT_EQ(LTexte.find(LHexa), std::string::npos);
      EXPECT_NE(LTexte.find(IdentifiantJournalSession(J)), std::string::npos);
    }
  }
  EXPECT_EQ(LFichiers, 1u);
  std::filesystem::remove_all(LDossier);
}

}  // namespace
}  // namespace qv
