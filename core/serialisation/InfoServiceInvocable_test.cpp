#include "core/serialisation/InfoServiceInvocable.h"

#include <gtest/gtest.h>

#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/SerialisateurParametreRecord.h"
#include "core/serialisation/SerialisateurParametreTableau.h"

namespace qv {
namespace {

using TFormateur = std::unique_ptr<TBinaryFormatter, TLibererObjet>;
TRef<ISerialisateurParametre> Raw(int32_t ATaille, int32_t AAlignement = -1) {
  return TRef<ISerialisateurParametre>(Creer<TSerialisateurParametreRaw>(ATaille, AAlignement));
}
TRef<ISerialisateurParametre> Flottant(int32_t ATaille) {
  return TRef<ISerialisateurParametre>(Creer<TSerialisateurParametreFlottant>(ATaille, ATaille));
}
TRef<ISerialisateurParametre> Interface() {
  return TRef<ISerialisateurParametre>(Creer<TSerialisateurParametreInterface>(IInfoServiceInvocable::IID));
}
TRef<ISerialisateurParametre> TableauOuvert() {
  auto* L = Creer<TSerialisateurParametreTableauOuvert>(true);
  TRef<ISerialisateurParametre> R(L);
  L->DefinirSerialisateurElements(Raw(4));
  return R;
}

// A record of three one-byte fields.
TRef<ISerialisateurParametre> RecordTroisOctets() {
  auto* L = Creer<TSerialisateurParametreRecord>(true);
  TRef<ISerialisateurParametre> R(L);
  L->CreerInfoChamps(3);
  for (size_t I = 0; I < 3; ++I) L->InfoChamps[I].Serialisateur = Raw(1);
  L->CalculerOffsets();
  return R;
}

struct TParam {
  const char* Nom;
  TypeModesParametre ModesAPriori;
  TRef<ISerialisateurParametre> Serialisateur;
};

void Remplir(TInfoMethodeServiceInvocable& M, bool AAvecResultat, std::vector<TParam> AParams) {
  M.AvecValeurRetour = AAvecResultat;
  M.Parametres.CreerInfoParametres(static_cast<int32_t>(AParams.size()));
  for (size_t I = 0; I < AParams.size(); ++I) {
    M.Parametres[I].Nom = AParams[I].Nom;
    M.Parametres[I].ModesAPriori = AParams[I].ModesAPriori;
    M.Parametres[I].DefinirSerialisateur(AParams[I].Serialisateur);
  }
  M.CalculerDisposition();
}

const TypeModesParametre KEntree{mpEntrant}, KConstante{mpEntrant, mpParReference}, KSortie{mpSortant, mpParReference};
const TypeModesParametre KEnsemble{mpEntrant, mpRegles32En64};

TEST(InfoServiceInvocable, DispositionDesCasParticuliers) {
  std::unique_ptr<TInfoMethodeServiceInvocable, TLibererObjet> M(Creer<TInfoMethodeServiceInvocable>());
  Remplir(*M, false,
          {{"ATrois", KEntree, RecordTroisOctets()},
           {"AEnsemble3", KEnsemble, Raw(3, 1)},
           {"ARecord8", KConstante, Raw(8)},
           {"AGuid", KConstante, Raw(16, 4)},
           {"ATableau", KEntree, TableauOuvert()},
           {"AReel", KEntree, Flottant(8)}});
  struct Attendu {
    int32_t Offset;
    bool ParReference;
  };
  const Attendu KAttendus[] = {{32, true}, {40, false}, {48, false}, {56, true}, {64, false}, {80, false}};
  for (size_t I = 0; I < std::size(KAttendus); ++I) {
    SCOPED_TRACE(M->Parametres[I].Nom);
    EXPECT_EQ(M->Parametres[I].Offset, KAttendus[I].Offset);
    EXPECT_EQ(M->Parametres[I].Modes.Contient(mpParReference), KAttendus[I].ParReference);
    EXPECT_FALSE(M->Parametres[I].Modes.Contient(mpRegles32En64));
  }
  EXPECT_EQ(M->TaillePile, 64);
  EXPECT_EQ(M->MasqueSse, 0);  // the double is the seventh argument

  std::unique_ptr<TInfoMethodeServiceInvocable, TLibererObjet> R(Creer<TInfoMethodeServiceInvocable>());
  Remplir(*R, true, {{"Result", KSortie, Interface()}});
  EXPECT_EQ(R->GetParametre(0).Offset, 32);
  EXPECT_EQ(R->GetParametre(0).Modes, KSortie);
  EXPECT_FALSE(R->ResultatParRegistre());
  EXPECT_EQ(R->TaillePile, 32);

  std::unique_ptr<TInfoMethodeServiceInvocable, TLibererObjet> F(Creer<TInfoMethodeServiceInvocable>());
  Remplir(*F, false,
          {{"A", KEntree, Flottant(8)}, {"B", KEntree, TableauOuvert()}, {"C", KEntree, Flottant(4)},
           {"D", KEntree, Flottant(8)}, {"E", KEntree, Flottant(8)}});
  EXPECT_EQ(F->MasqueSse, 2);  // the open array takes two slots: C is the fourth argument

  std::unique_ptr<TInfoMethodeServiceInvocable, TLibererObjet> G(Creer<TInfoMethodeServiceInvocable>());
  Remplir(*G, false, {{"A", KEntree, Flottant(8)}, {"B", KEntree, Flottant(8)}, {"C", KEntree, Flottant(8)}, {"D", KEntree, Flottant(8)},
                      {"E", KEntree, Flottant(8)}});
  EXPECT_EQ(G->MasqueSse, 2 + 4 + 8);
}

TEST(InfoServiceInvocable, CheminsEtRemplacementDeSerialisateur) {
  std::unique_ptr<TInfoMethodeServiceInvocable, TLibererObjet> M(Creer<TInfoMethodeServiceInvocable>());
  Remplir(*M, false, {{"ANumero", KEntree, Raw(4)}, {"AListe", KEntree, TableauOuvert()}});
  EXPECT_EQ(M->Parametres.GetCheminParametre("AListe.Elements.@Indice"), (TypeCheminParametre{1, 1}));
  EXPECT_EQ(M->Parametres.GetCheminParametre("aliste.Elements"), (TypeCheminParametre{1, 0}));
  EXPECT_EQ(M->Parametres.GetCheminParametre("Inconnu"), (TypeCheminParametre{-1}));
  EXPECT_THROW(M->Parametres.GetCheminParametre("ANumero.Elements"), EConvertError);
  EXPECT_EQ(M->GetInfoParametre({1, 1}).Nom, "Elements.@Indice");
  try {
    M->DefinirSerialisateurParametre({0}, TRef<ISerialisateurParametre>(Creer<TSerialisateurParametreString>(true)));
    ADD_FAILURE();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), "Les types sérialisateurs de paramètres sont incompatibles.");
  }
  M->DefinirSerialisateurParametre({0}, Raw(4));
  M->CouplerParametres("AListe.Elements", "AListe.Elements.@Indice");
  ASSERT_EQ(M->InfoCouplages.size(), 1u);
  EXPECT_EQ(M->InfoCouplages[0].CheminParamUtilise, (TypeCheminParametre{1, 1}));
}

TRef<IInfoServiceInvocable> ServiceEssai() {
  auto* S = Creer<TInfoServiceInvocable>();
  TRef<IInfoServiceInvocable> L(S);
  S->GuidService = TGUID::De("{11111111-2222-3333-4444-555555555555}");
  S->NomService = "IEssai";
  S->SetNombreMethodes(5);
  Remplir(S->GetMethode(3), true, {{"Result", KSortie, Raw(4)}, {"AEnsemble", KEnsemble, Raw(3, 1)}, {"ANom", KConstante,
                                   TRef<ISerialisateurParametre>(Creer<TSerialisateurParametreString>(true))}});
  Remplir(S->GetMethode(4), false, {{"AListe", KEntree, TableauOuvert()}});
  S->GetMethode(4).Nom = "Lister";
  S->GetMethode(4).CouplerParametres("AListe.Elements", "AListe.Elements.@Indice");
  S->GetMethode(4).AutorisationsSpeciales = 0x80;
  return L;
}

TRef<IInfoServiceInvocable> AllerRetour(IInfoServiceInvocable& AInfo, TypeClasseFormatSerialisation AFormat) {
  TFormateur F(Creer<TBinaryFormatter>());
  AFormat->Serialiser(&AInfo, *F);
  F->GetStream().SetPosition(0);
  TRef<IInfoServiceInvocable> R(Creer<TInfoServiceInvocable>());
  AFormat->Deserialiser(R.Get(), *F);
  EXPECT_EQ(F->GetStream().Restant(), 0);
  return R;
}

TEST(InfoServiceInvocable, LesDescriptionsVoyagentDansLeursFormes) {
  TRef<IInfoServiceInvocable> S = ServiceEssai();
  S->SetAutorisationsSpeciales(4);
  for (TypeClasseFormatSerialisation LForme : {TFSTout::Instance(), TFSSerialisationGeneriqueV1::Instance()}) {
    TRef<IInfoServiceInvocable> L = AllerRetour(*S, LForme);
    const bool V1 = LForme == TFSSerialisationGeneriqueV1::Instance();
    EXPECT_EQ(L->GetGuidService(), S->GetGuidService());
    EXPECT_EQ(L->GetNomService(), "IEssai");
    EXPECT_EQ(L->GetAutorisationsSpeciales(), V1 ? 256u : 4u);
    ASSERT_EQ(L->GetNombreMethodes(), 5);
    TInfoMethodeServiceInvocable& M = L->GetMethode(3);
    EXPECT_TRUE(M.AvecValeurRetour);
    EXPECT_TRUE(M.ResultatParRegistre());
    EXPECT_EQ(M.GetParametre(2).Nom, "ANom");
    EXPECT_EQ(M.GetParametre(2).Offset, S->GetMethode(3).GetParametre(2).Offset);
    // The V1 form carries the effective modes, without the marker of the 32-bit size rule.
    EXPECT_EQ(M.GetParametre(1).ModesAPriori.Contient(mpRegles32En64), !V1);
    EXPECT_EQ(L->GetMethode(4).AutorisationsSpeciales, 0x80u);
    EXPECT_EQ(L->GetMethode(4).InfoCouplages.size(), V1 ? 0u : 1u);
    EXPECT_EQ(L->GetMethode(4).GetParametre(0).GetTaille(), 16);
  }
}

TEST(InfoServiceInvocable, SansParametreSortant) {
  auto* S = Creer<TInfoServiceInvocable>();
  TRef<IInfoServiceInvocable> L(S);
  S->SetNombreMethodes(4);
  Remplir(S->GetMethode(3), false, {{"AObjet", TypeModesParametre{mpEntrant, mpSortant}, Raw(8)}});
  EXPECT_FALSE(L->SansParametreSortant(true));
  EXPECT_TRUE(L->SansParametreSortant(false));
}

TEST(InfoServiceInvocable, UnCompteAberrantEstRefuseALaLecture) {
  TFormateur F(Creer<TBinaryFormatter>());
  F->EcrireGuid(TGUID{});
  F->EcrireString("X");
  F->EcrireEntier(0);
  F->EcrireEntier(1000000);
  F->GetStream().SetPosition(0);
  TRef<IInfoServiceInvocable> L(Creer<TInfoServiceInvocable>());
  EXPECT_THROW(TFSTout::Instance()->Deserialiser(L.Get(), *F), EReadError);
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

TEST(InfoServiceInvocable, LaFormeDeTraceDecritToutLeService) {
  TRef<IInfoServiceInvocable> S = ServiceEssai();
  TFormateur F(Creer<TBinaryFormatter>());
  TFSPourTrace::Instance()->Serialiser(S.Get(), *F);
  const TypeOctets& L = static_cast<TFluxMemoire&>(F->GetStream()).Octets();
  const std::string LTexte(L.begin(), L.end());
  for (const char* K : {"IEssai", "Lister", "ANom", "TSerialisateurParametreTableauOuvert", "Elements.@Indice"})
    EXPECT_NE(LTexte.find(K), std::string::npos) << K;
}

}  // namespace
}  // namespace qv
