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

}  // namespace
}  // namespace qv
