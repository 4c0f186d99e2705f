#include "core/serialisation/ServiceInvocable.h"

#include <gtest/gtest.h>

#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/Enregistrement.h"
#include "core/serialisation/ExceptionSerialisable.h"

namespace qv {

struct TypeSeize {
  int32_t A = 0, B = 0, C = 0, D = 0;
  friend bool operator==(const TypeSeize&, const TypeSeize&) = default;
};
QV_ENREGISTREMENT(TypeSeize, A, B, C, D)

QV_INTERFACE_INVOCABLE(IServiceEssaiInvocable, "{5B7F3C1E-2A44-4C8B-9E1D-3F6A7B8C9D01}",
                       (int32_t, Calculer, (int32_t, AEntier), (TypeSeize&, ARecord)),
                       (void, Noter, (int32_t, AEntier), (const std::string&, ATexte)),
                       (std::string, Joindre, (std::span<const std::string>, AListe), (const TGUID&, AGuid)),
                       (double, Moyenne, (double, A), (int32_t, B), (float, C)),
                       (void, Echouer, (const std::string&, AMessage)),
                       (void, Extraire, (int32_t, AIndice), (TSortie<std::string>&, ATexte)),
                       (void, Vider));

namespace {

class TServiceEssai : public TAvecInterfaces<TObjetInterfacable, IServiceEssaiInvocable> {
public:
  TServiceEssai() : TAvecInterfaces(true) {}
  int32_t Calculer(int32_t AEntier, TypeSeize& ARecord) override {
    ARecord.D = ARecord.A + AEntier;
    return AEntier * 2;
  }
  void Noter(int32_t AEntier, const std::string& ATexte) override { Notes += std::to_string(AEntier) + ATexte; }
  std::string Joindre(std::span<const std::string> AListe, const TGUID& AGuid) override {
    std::string L = AGuid.EnChaine();
    for (const auto& S : AListe) L += "," + S;
    return L;
  }
  double Moyenne(double A, int32_t B, float C) override { return (A + B + C) / 3; }
  void Echouer(const std::string& AMessage) override { throw EExceptionSerialisableAvecTitre(AMessage, "Titre"); }
  void Extraire(int32_t AIndice, TSortie<std::string>& ATexte) override { ATexte.Valeur = Notes.substr(static_cast<size_t>(AIndice)); }
  void Vider() override { Notes.clear(); }
  std::string Notes;
};

TEST(ServiceInvocable, DispositionDesParametresSelonLesReglesX64) {
  TRef<IInfoServiceInvocable> I = TInfoServiceInvocableAuto::CreerDepuisInterface<IServiceEssaiInvocable>();
  EXPECT_EQ(I->GetNomService(), "IServiceEssaiInvocable");
  EXPECT_EQ(I->GetNombreMethodes(), 10);
  EXPECT_EQ(I->GetMethode(1).Nom, "_AddRef");
  TInfoMethodeServiceInvocable& C = *I->ChercherMethode("calculer");
  EXPECT_TRUE(C.ResultatParRegistre());
  EXPECT_EQ(C.GetParametre(0).Offset, 0);
  EXPECT_EQ(C.GetParametre(1).Offset, 32);
  EXPECT_EQ(C.GetParametre(2).Offset, 40);
  EXPECT_TRUE(C.GetParametre(2).Modes.Contient(mpParReference));
  EXPECT_EQ(C.TaillePile, 32);
  EXPECT_EQ(C.MasqueSse, 0);
  TInfoMethodeServiceInvocable& M = *I->ChercherMethode("Moyenne");
  EXPECT_EQ(M.GetParametre(1).Offset, 32);
  EXPECT_EQ(M.GetParametre(2).Offset, 40);
  EXPECT_EQ(M.GetParametre(3).Offset, 48);
  EXPECT_EQ(M.MasqueSse, 2 + 8);
  TInfoMethodeServiceInvocable& J = *I->ChercherMethode("Joindre");
  EXPECT_FALSE(J.ResultatParRegistre());
  EXPECT_EQ(J.GetParametre(0).Offset, 32);
  EXPECT_EQ(J.GetParametre(1).Offset, 40);  // the open array: two slots
  EXPECT_EQ(J.GetParametre(2).Offset, 56);
  EXPECT_TRUE(J.GetParametre(2).Modes.Contient(mpParReference));  // a constant GUID
  EXPECT_EQ(J.TaillePile, 48);
  EXPECT_FALSE(I->SansParametreSortant(false));
  EXPECT_EQ(I->ChercherMethode("Inconnue"), nullptr);
}

class AppelEnProcessus : public ::testing::Test {
protected:
  TServiceEssai* FService = Creer<TServiceEssai>();
  TRef<IServiceEssaiInvocable> FImplementation{FService};
  TRef<IInfoServiceInvocable> FInfo = TInfoServiceInvocableAuto::CreerDepuisInterface<IServiceEssaiInvocable>();
  TStubServiceInvocable<IServiceEssaiInvocable> FStub{FImplementation, FInfo};
  std::vector<TypeOctets> FRequetes, FReponses;
  // The transport: what the stub raises travels back as bytes and is raised again here.
  TRef<IServiceEssaiInvocable> FProxy = CreerProxyServiceInvocable<IServiceEssaiInvocable>(
      FInfo, [this](int32_t AIndice, uint32_t AOptions, const TypeOctets& ARequete) {
        FRequetes.push_back(ARequete);
        std::string LErreur;
        try {
          FReponses.push_back(FStub.Servir(AIndice, AOptions, ARequete, TFSTout::Instance()));
          return FReponses.back();
        } catch (const std::exception& E) {
          LErreur = ExceptionEnOctets(E);
        }
        ExceptionDepuisOctets(LErreur)->Lever();
        return TypeOctets();
      });
};

TEST_F(AppelEnProcessus, UnAppelFaitLAllerEtRetour) {
  TypeSeize R{1, 2, 3, 4};
  EXPECT_EQ(FProxy->Calculer(5, R), 10);
  EXPECT_EQ(R, (TypeSeize{1, 2, 3, 6}));
  // The request: the integer's 4 raw bytes then the record's fields; the answer: the
  // record again, then the result's 4 raw bytes.
  const TypeOctets KRequete = {5, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 4, 0, 0, 0};
  const TypeOctets KReponse = {1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 6, 0, 0, 0, 10, 0, 0, 0};
  EXPECT_EQ(FRequetes.back(), KRequete);
  EXPECT_EQ(FReponses.back(), KReponse);

  FProxy->Noter(7, "abc");
  EXPECT_EQ(FService->Notes, "7abc");
  std::unique_ptr<TBinaryFormatter, TLibererObjet> F(Creer<TBinaryFormatter>());
  F->EcrireString("abc");
  TypeOctets LAttendu = {7, 0, 0, 0};
  const auto& LChaine = static_cast<TFluxMemoire&>(F->GetStream()).Octets();
  LAttendu.insert(LAttendu.end(), LChaine.begin(), LChaine.end());
  EXPECT_EQ(FRequetes.back(), LAttendu);
  EXPECT_TRUE(FReponses.back().empty());

  const std::vector<std::string> L = {"x", "yz"};
  const TGUID G = TGUID::De("{00000001-0002-0003-0405-060708090A0B}");
  EXPECT_EQ(FProxy->Joindre(L, G), G.EnChaine() + ",x,yz");
  EXPECT_EQ(FProxy->Joindre({}, G), G.EnChaine());
  EXPECT_DOUBLE_EQ(FProxy->Moyenne(1.5, 2, 2.5f), 2.0);
  TSortie<std::string> LExtrait{"ancien"};
  FProxy->Extraire(1, LExtrait);
  EXPECT_EQ(LExtrait.Valeur, "abc");
  EXPECT_EQ(FRequetes.back(), (TypeOctets{1, 0, 0, 0}));  // an output does not travel to the service
  FProxy->Vider();
  EXPECT_EQ(FService->Notes, "");
  // The proxy answers for its service and gives its description.
  EXPECT_EQ(Interroger<IServiceEssaiInvocable>(FProxy).Get(), FProxy.Get());
  TRef<IAvecInfoServiceInvocable> LAvecInfo = Interroger<IAvecInfoServiceInvocable>(FProxy);
  ASSERT_TRUE(LAvecInfo);
  EXPECT_EQ(LAvecInfo->GetInfoServiceInvocable().Get(), FInfo.Get());
}

TEST_F(AppelEnProcessus, UneExceptionDuServiceEstLeveeChezLAppelant) {
  try {
    FProxy->Echouer("Refusé");
    ADD_FAILURE();
  } catch (const EExceptionSerialisableAvecTitre& E) {
    EXPECT_EQ(E.Message(), "Refusé");
  }
}

TEST_F(AppelEnProcessus, LesOptionsQuiAssouplissentLesControlesViennentDeLaDescription) {
  const int32_t LVider = FInfo->GetNombreMethodes() - 1;
  EXPECT_NO_THROW(FStub.Servir(LVider, 0x1000, {}, TFSTout::Instance()));  // a message flag of the caller
  for (uint32_t LOption : {0x10u, 0x80u, 0x100000u, 0x1u})
    EXPECT_THROW(FStub.Servir(LVider, LOption, {}, TFSTout::Instance()), Exception) << LOption;
  FInfo->GetMethode(LVider).AutorisationsSpeciales = 0x80;
  EXPECT_NO_THROW(FStub.Servir(LVider, 0x80, {}, TFSTout::Instance()));
  EXPECT_THROW(FStub.Servir(LVider, 0, {}, TFSTout::Instance()), Exception);
  EXPECT_THROW(FStub.Servir(LVider + 1, 0, {}, TFSTout::Instance()), ERangeError);
}

// ---- Objects read for a call

// Counts its destructions. Made by readers without automatic release: whoever reads it owns it.
class TTemoinAppel : public TObjetSerialisable {
  QV_CLASSE_SERIALISABLE(TTemoinAppel, TObjetSerialisable)
  explicit TTemoinAppel(bool AAutoLiberation = false) : TObjetSerialisable(AAutoLiberation) {}
  ~TTemoinAppel() override { ++GDetruits; }
  void Serialiser(IFormatter& F, TypeClasseFormatSerialisation) override { F.EcrireInteger(Valeur); }
  void Deserialiser(IFormatter& F, TypeClasseFormatSerialisation) override { Valeur = F.LireInteger(); }
  int32_t Valeur = 0;
  static inline int GDetruits = 0;
};
// Like results, frees itself with its last reference however it is made.
class TTemoinAutoLibere : public TTemoinAppel {
  QV_CLASSE_SERIALISABLE(TTemoinAutoLibere, TTemoinAppel)
  explicit TTemoinAutoLibere(bool = true) : TTemoinAppel(true) {}
};

}  // namespace

QV_DECLARER_CLASSES_SERIALISABLES(TTemoinAppel, TTemoinAutoLibere);

QV_INTERFACE_INVOCABLE(IServiceObjetsEssai, "{7C2E4A91-5D3B-4F60-8E17-A9B0C1D2E3F4}",
                       (void, Recevoir, (TObjet*, AObjet), (int32_t, AMode)),
                       (void, Tenir, (TRef<IInterface>, AObjet), (int32_t, AMode)));

namespace {

// What the service does with the object it receives.
enum : int32_t { KRegarder = 0, KPrendreEtLacher = 1, KGarder = 2 };

class TServiceObjets : public TAvecInterfaces<TObjetInterfacable, IServiceObjetsEssai> {
public:
  TServiceObjets() : TAvecInterfaces(true) {}
  void Recevoir(TObjet* AObjet, int32_t AMode) override {
    auto* LInterfacable = dynamic_cast<TObjetInterfacable*>(AObjet);
    if (AMode != KRegarder) {
      TRef<IInterface> L = ::qv::EnInterface(LInterfacable);
      if (AMode == KGarder) Garde = L;
    }
    // Still there after a reference was taken and dropped.
    if (auto* T = dynamic_cast<TTemoinAppel*>(AObjet)) ValeurVue = T->Valeur;
    Classe = AObjet ? AObjet->ClassName() : "";
  }
  void Tenir(TRef<IInterface> AObjet, int32_t AMode) override {
    InterfaceRecue = AObjet != nullptr;
    if (AMode == KGarder) Garde = AObjet;
  }
  TRef<IInterface> Garde;
  int32_t ValeurVue = -1;
  bool InterfaceRecue = false;
  std::string Classe;
};

class ObjetsDUnAppel : public ::testing::Test {
protected:
  void SetUp() override { TTemoinAppel::GDetruits = 0; }
  TServiceObjets* FService = Creer<TServiceObjets>();
  TRef<IServiceObjetsEssai> FImplementation{FService};
  TRef<IInfoServiceInvocable> FInfo = TInfoServiceInvocableAuto::CreerDepuisInterface<IServiceObjetsEssai>();
  TStubServiceInvocable<IServiceObjetsEssai> FStub{FImplementation, FInfo};
};

// The object of a class as the wire gives it, with 4 bytes of content when it has some.
std::string Objet(const std::string& ANom, bool AAvecValeur) {
  const auto N = static_cast<char>(ANom.size());
  return std::string{N, 0, 0, 0} + ANom + (AAvecValeur ? std::string("\x2A\0\0\0", 4) : "");
}
std::string Entier(int32_t AValeur) { return std::string(reinterpret_cast<const char*>(&AValeur), 4); }
TypeOctets Octets(const std::string& A) { return TypeOctets(A.begin(), A.end()); }

TEST_F(ObjetsDUnAppel, UnObjetLuPourUnAppelVitToutLAppelEtNEstLibereQuUneFois) {
  const int32_t LRecevoir = 3, LTenir = 4;
  struct TCas {
    const char* Nom;
    int32_t Methode;
    std::string Classe;
    int32_t Mode;
    int DetruitsApresAppel;  // then 1 once the service lets go of what it kept
  };
  const TCas KCas[] = {
      {"objet qui se libère avec sa dernière référence", LRecevoir, "TTEMOINAUTOLIBERE", KRegarder, 1},
      {"le service prend une référence et la lâche", LRecevoir, "TTEMOINAUTOLIBERE", KPrendreEtLacher, 1},
      {"le service garde une référence", LRecevoir, "TTEMOINAUTOLIBERE", KGarder, 0},
      {"objet possédé par qui le lit", LRecevoir, "TTEMOINAPPEL", KPrendreEtLacher, 1},
      {"objet possédé, gardé par le service", LRecevoir, "TTEMOINAPPEL", KGarder, 0},
      {"interface d'un objet qui se libère seul", LTenir, "TTEMOINAUTOLIBERE", KRegarder, 1},
      {"interface d'un objet possédé", LTenir, "TTEMOINAPPEL", KRegarder, 1},
      {"interface d'un objet possédé, gardée", LTenir, "TTEMOINAPPEL", KGarder, 0},
  };
  for (const TCas& C : KCas) {
    SCOPED_TRACE(C.Nom);
    TTemoinAppel::GDetruits = 0;
    FService->ValeurVue = -1;
    const TypeOctets LReponse = FStub.Servir(C.Methode, 0, Octets(Objet(C.Classe, true) + Entier(C.Mode)), TFSTout::Instance());
    if (C.Methode == LRecevoir) {
      EXPECT_EQ(FService->ValeurVue, 42);
      // The object travels back in place: its content only.
      EXPECT_EQ(LReponse, Octets(std::string("\x2A\0\0\0", 4)));
    }
    EXPECT_EQ(TTemoinAppel::GDetruits, C.DetruitsApresAppel);
    FService->Garde.Reset();
    EXPECT_EQ(TTemoinAppel::GDetruits, 1);
  }
}

TEST_F(ObjetsDUnAppel, UneRequeteCoupeeApresLObjetLeLibereUneFois) {
  for (const char* LClasse : {"TTEMOINAUTOLIBERE", "TTEMOINAPPEL"}) {
    SCOPED_TRACE(LClasse);
    TTemoinAppel::GDetruits = 0;
    EXPECT_THROW(FStub.Servir(3, 0, Octets(Objet(LClasse, true) + "\x01"), TFSTout::Instance()), EReadError);
    EXPECT_EQ(TTemoinAppel::GDetruits, 1);
  }
}

// The request that freed a serialiser read as a call parameter, then used it: whole, and
// cut before the parameter that follows.
TEST_F(ObjetsDUnAppel, UnSerialisateurCommeParametreObjet) {
  const std::string KObjet = Objet("TSERIALISATEURPARAMETRE", false);
  ASSERT_EQ(KObjet.size(), 27u);
  EXPECT_TRUE(FStub.Servir(3, 0, Octets(KObjet + Entier(KPrendreEtLacher)), TFSTout::Instance()).empty());
  EXPECT_EQ(FService->Classe, "TSerialisateurParametre");
  EXPECT_THROW(FStub.Servir(3, 0, Octets(KObjet), TFSTout::Instance()), EReadError);
}

// An exception belongs to no count: a reference could neither keep it nor free it.
TEST_F(ObjetsDUnAppel, UneExceptionNeSeTientPasParUneReference) {
  const std::string KException = std::string("\x16\0\0\0EEXCEPTIONSERIALISABLE", 26) + std::string("\x01\0\0\0x", 5);
  EXPECT_NO_THROW(FStub.Servir(4, 0, Octets(KException + Entier(KGarder)), TFSTout::Instance()));
  EXPECT_FALSE(FService->InterfaceRecue);
  EXPECT_FALSE(FService->Garde);
}

}  // namespace
}  // namespace qv
