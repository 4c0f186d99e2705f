#include "comm/invocation/ProxyGeneriqueServiceInvocable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>

#include "comm/invocation/GestionnaireReponsesServicesInvocables.h"
#include "comm/invocation/ListeProxiesServicesInvocables.h"
#include "comm/invocation/SerialisateurParametreTickCountRel.h"
#include "core/base/Flux.h"
#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/OutilExterne_test.h"

namespace qv {

QV_INTERFACE_INVOCABLE(IServiceEssaiProxies, "{2A7D5C31-94E0-4B6F-8C12-7E3F0A9B5D64}",
                       (int32_t, Calculer, (int32_t&, AVar), (TSortie<std::string>&, ASortie)),
                       (void, Noter, (int32_t, AValeur)));
QV_INTERFACE_INVOCABLE(IServiceEssaiAutre, "{6F1B3E92-0C7A-4D58-B4E6-29A8D1C5F073}", (void, Rien));
// Dynamic arrays by constant reference and by variable; the second interface differs from
// the first by the elements of one array only.
QV_INTERFACE_INVOCABLE(IServiceEssaiTableaux, "{D412CB15-A663-4922-A9A2-7A0D30A4F465}",
                       (int32_t, Sommer, (const TypeOctets&, AOctets), (const std::vector<int32_t>&, ANombres)),
                       (void, Retourner, (TypeOctets&, AOctets)));
QV_INTERFACE_INVOCABLE(IServiceEssaiTableauxCourts, "{B90DEBB6-0718-46BB-B28F-C9B8AAADCED3}",
                       (int32_t, Sommer, (const TypeOctets&, AOctets), (const std::vector<int16_t>&, ANombres)),
                       (void, Retourner, (TypeOctets&, AOctets)));

namespace {

const char KAccesRefuse[] = "Accès refusé, les options de sécurité de communication n'ont pas les valeurs attendues.";
constexpr uint32_t KAutorisationsCalculer = 0x40000;

class TServiceEssai : public TAvecInterfaces<TServiceInvocable, IServiceEssaiProxies> {
public:
  using TAvecInterfaces::TAvecInterfaces;
  int32_t Calculer(int32_t& AVar, TSortie<std::string>& ASortie) override {
    ++Appels;
    if (Echouer) throw EArgumentInvalide("calcul impossible");
    ASortie.Valeur = "x" + std::to_string(AVar);
    AVar *= 2;
    return AVar + 1;
  }
  void Noter(int32_t AValeur) override { Notes.push_back(AValeur); }
  int Appels = 0;
  bool Echouer = false;
  std::vector<int32_t> Notes;

protected:
  void DefinirProxies() override {
    TRef<IInfoServiceInvocable> LInfo = TInfoServiceInvocableAuto::CreerDepuisInterface<IServiceEssaiProxies>();
    LInfo->ChercherMethode("Calculer")->AutorisationsSpeciales = KAutorisationsCalculer;
    LInfo->ChercherMethode("Noter")->AutorisationsSpeciales = AUT_SansDonneesAnnexes;
    DeclarerProxy(TRef<IProxyServiceInvocable>(Creer<TProxyGeneriqueServiceInvocable>(LInfo, 8196, false)));
  }
};

class TServiceTableaux : public TAvecInterfaces<TServiceInvocable, IServiceEssaiTableaux> {
public:
  using TAvecInterfaces::TAvecInterfaces;
  int32_t Sommer(const TypeOctets& AOctets, const std::vector<int32_t>& ANombres) override {
    int32_t L = 0;
    for (const uint8_t V : AOctets) L += V;
    for (const int32_t V : ANombres) L += V;
    return L;
  }
  void Retourner(TypeOctets& AOctets) override { std::reverse(AOctets.begin(), AOctets.end()); }

protected:
  void DefinirProxies() override {
    DeclarerProxy(TRef<IProxyServiceInvocable>(
        Creer<TProxyGeneriqueServiceInvocable>(TInfoServiceInvocableAuto::CreerDepuisInterface<IServiceEssaiTableaux>(), -1, false)));
  }
};

class TJournalEssai : public TAvecInterfaces<TObjetInterfacable, IJournalInvocationsServices> {
public:
  TJournalEssai() : TAvecInterfaces(true) {}
  void JournaliserInvocation(const std::string& ANomService, const std::string& ANomMethode) override {
    Lignes.push_back(ANomService + "." + ANomMethode);
  }
  void JournaliserException(const std::exception& E, const TGUID&, int32_t AIndiceMethode, int32_t AAutorisations) override {
    Lignes.push_back(std::string("exception ") + E.what() + " " + std::to_string(AIndiceMethode) + " " + std::to_string(AAutorisations));
  }
  void JournaliserInformation(const std::string& AInformation) override { Lignes.push_back(AInformation); }
  std::vector<std::string> Lignes;
};

// Reads one Int32 of annex data and frames the call in a transaction it records.
class TAnnexesEssai : public TAvecInterfaces<TObjetInterfacable, IGestionDonneesAnnexes, ITransactionBackendServices> {
public:
  TAnnexesEssai() : TAvecInterfaces(true) {}
  void EcrireDonneesAnnexes(IFormatter&, uint32_t) override {}
  TRef<ITransactionBackendServices> LireDonneesAnnexes(IFormatter& AFormateur, uint32_t) override {
    Traces += "lu" + std::to_string(AFormateur.LireEntier()) + " ";
    return InterfaceDe<ITransactionBackendServices>(this);
  }
  void Debuter(IJournalInvocationsServices*) override { Traces += "debut "; }
  void Terminer(bool ASucces) override { Traces += ASucces ? "fin+" : "fin-"; }
  std::string Traces;
};

TypeOctets OctetsAnnexes() { return {7, 0, 0, 0}; }

// The invoker of a client: carries the calls to a server list, the way an interlocutor would.
class TInvocateurEssai : public TAvecInterfaces<TObjetInterfacable, IInvocateurService> {
public:
  explicit TInvocateurEssai(TListeProxiesServicesInvocables& AServeur) : TAvecInterfaces(true), FServeur(AServeur) {}
  int32_t GetTypeDeClient() override { return 0; }
  bool GetSansReponse() override { return false; }
  TRef<IContexteSerialisation> GetContexteSerialisation() override { return nullptr; }
  void Invoquer(TypeOctets& AResultat, const TGUID& AIdInterface, uint32_t AIndiceMethode, const TypeOctets& AParametres,
                int32_t AOptions, bool AAsynchrone) override {
    Requetes.push_back(AParametres);
    Asynchrones.push_back(AAsynchrone);
    FServeur.InvoquerService(AResultat, AIdInterface, AIndiceMethode, AParametres, {}, nullptr, nullptr, AOptions);
    Reponses.push_back(AResultat);
  }
  std::vector<TypeOctets> Requetes, Reponses;
  std::vector<bool> Asynchrones;

private:
  TListeProxiesServicesInvocables& FServeur;
};

std::string EnChaine(const TypeOctets& A) { return std::string(A.begin(), A.end()); }

TypeOctets SerialiserProxy(IProxyServiceInvocable* AProxy) {
  TFluxMemoire LFlux;
  std::unique_ptr<TBinaryFormatter, TLibererObjet> F(Creer<TBinaryFormatter>(TEncodage::UTF8(), &LFlux, false));
  F->EcrireInterface(AProxy, TFSTout::Instance());
  return LFlux.Octets();
}

TRef<IProxyServiceInvocable> LireProxy(const TypeOctets& AOctets) {
  TFluxMemoire LFlux(std::string_view(reinterpret_cast<const char*>(AOctets.data()), AOctets.size()));
  std::unique_ptr<TBinaryFormatter, TLibererObjet> F(Creer<TBinaryFormatter>(TEncodage::UTF8(), &LFlux, false));
  TRef<IInterface> L = F->LireInterface(TFSTout::Instance(), &TProxyServiceInvocable::ClasseStatique());
  TRef<IProxyServiceInvocable> LProxy = Interroger<IProxyServiceInvocable>(L);
  AbandonnerObjetLu(std::move(L));
  return LProxy;
}

class ProxiesServices : public ::testing::Test {
protected:
  ProxiesServices() {
    FService = Creer<TServiceEssai>(&FServeur);
    FJournal = Creer<TJournalEssai>();
    FServeur.SetJournalInvocations(TRef<IJournalInvocationsServices>(FJournal));
    FAnnexes = Creer<TAnnexesEssai>();
    FGardeAnnexes = InterfaceDe<IGestionDonneesAnnexes>(FAnnexes);
  }
  ~ProxiesServices() override { FServeur.Vider(); }

  // Calculer(AVar = 20) as the client lays it: the var parameter alone.
  TypeOctets Invoquer(uint32_t AAutorisations, int32_t AVar = 20) {
    TypeOctets LRequete(4);
    std::memcpy(LRequete.data(), &AVar, 4);
    TypeOctets LReponse;
    FServeur.InvoquerService(LReponse, IServiceEssaiProxies::IID, 3, LRequete, OctetsAnnexes(), FGardeAnnexes.Get(), nullptr,
                             static_cast<int32_t>(AAutorisations));
    return LReponse;
  }

  TListeProxiesServicesInvocables FServeur;
  TServiceEssai* FService;
  TJournalEssai* FJournal;
  TAnnexesEssai* FAnnexes;
  TRef<IGestionDonneesAnnexes> FGardeAnnexes;
};

TEST_F(ProxiesServices, LesOptionsDeSecuriteHorsDuMasqueDoiventEtreCellesDeLaDeclaration) {
  struct Cas {
    uint32_t Supplement;
    bool Accepte;
  };
  for (const Cas& C : {Cas{0, true}, Cas{0x10, true}, Cas{0x80, true}, Cas{0x1000, true}, Cas{0x80000, true}, Cas{0x100000, true},
                       Cas{0x181090, true}, Cas{AUT_ChiffrementFixe, false}, Cas{0x1, false}}) {
    SCOPED_TRACE(C.Supplement);
    FService->Appels = 0;
    FAnnexes->Traces.clear();
    if (C.Accepte) {
      EXPECT_FALSE(Invoquer(KAutorisationsCalculer | C.Supplement).empty());
      EXPECT_EQ(FService->Appels, 1);
      EXPECT_EQ(FAnnexes->Traces, "lu7 debut fin+");
      continue;
    }
    try {
      Invoquer(KAutorisationsCalculer | C.Supplement);
      ADD_FAILURE() << "appel accepté";
    } catch (const Exception& E) {
      EXPECT_STREQ(E.what(), KAccesRefuse);
    }
    EXPECT_EQ(FService->Appels, 0);
    EXPECT_EQ(FAnnexes->Traces, "");  // nothing read, no transaction
  }
  // A bit of the declaration missing is refused as well.
  EXPECT_THROW(Invoquer(0), Exception);
}

TEST_F(ProxiesServices, SansDonneesAnnexesNiTransactionEtEchecsJournalises) {
  // Noter is declared without annex data: the bytes given are not read, no transaction opens.
  TypeOctets LReponse;
  FServeur.InvoquerService(LReponse, IServiceEssaiProxies::IID, 4, {6, 0, 0, 0}, OctetsAnnexes(), FGardeAnnexes.Get(), nullptr,
                           static_cast<int32_t>(AUT_SansDonneesAnnexes));
  EXPECT_EQ(FService->Notes, std::vector<int32_t>{6});
  EXPECT_EQ(FAnnexes->Traces, "");
  FService->Echouer = true;
  EXPECT_THROW(Invoquer(KAutorisationsCalculer), EArgumentInvalide);
  EXPECT_EQ(FAnnexes->Traces, "lu7 debut fin-");
  const std::vector<std::string> LAttendu = {"IServiceEssaiProxies.Noter", "IServiceEssaiProxies.Calculer",
                                             "exception calcul impossible 3 " + std::to_string(KAutorisationsCalculer)};
  EXPECT_EQ(FJournal->Lignes, LAttendu);
  // Unknown services and methods out of range are refused before anything runs.
  try {
    FServeur.InvoquerService(LReponse, IServiceEssaiAutre::IID, 3, {}, {}, nullptr, nullptr, 0);
    ADD_FAILURE();
  } catch (const EProxyNonRecense_GraveNePasIgnorer& E) {
    EXPECT_EQ(E.Message(), "Service non recensé {6F1B3E92-0C7A-4D58-B4E6-29A8D1C5F073}");
  }
  for (uint32_t LIndice : {0u, 2u, 5u, 0xFFFFFFFFu})
    EXPECT_THROW(FServeur.InvoquerService(LReponse, IServiceEssaiProxies::IID, LIndice, {}, {}, nullptr, nullptr, 0), ERangeError);
}

TEST_F(ProxiesServices, RequeteEtReponseLuesParPython) {
  const TypeOctets LReponse = Invoquer(KAutorisationsCalculer, 20);
  // The reply holds the out parameter (2), the var parameter (1), then the result (0).
  const std::string LScript =
      "import sys,struct\n"
      "b=sys.stdin.buffer.read()\n"
      "n,=struct.unpack_from(\"<i\",b,0)\n"
      "s=b[4:4+n].decode(\"utf-8\")\n"
      "v,r=struct.unpack_from(\"<ii\",b,4+n)\n"
      "assert 4+n+8==len(b)\n"
      "print(s,v,r)\n";
  EXPECT_EQ(test::ExecuterPython(LScript, EnChaine(LReponse)), "x20 40 41\n");
  // The serialised proxy: the GUID as uuid.bytes_le, then AsynchronePossible.
  const TypeOctets LProxy = SerialiserProxy(FServeur.GetProxy(IServiceEssaiProxies::IID).Get());
  TFluxMemoire LFlux;
  std::unique_ptr<TBinaryFormatter, TLibererObjet> F(Creer<TBinaryFormatter>(TEncodage::UTF8(), &LFlux, false));
  TRef<IFSTout> LTout = Interroger<IFSTout>(FServeur.GetProxy(IServiceEssaiProxies::IID));
  LTout->Serialiser(*F, TFSTout::Instance());
  const std::string LScriptProxy =
      "import sys,uuid\n"
      "b=sys.stdin.buffer.read()\n"
      "assert b[:16]==uuid.UUID(\"2A7D5C31-94E0-4B6F-8C12-7E3F0A9B5D64\").bytes_le\n"
      "print(b[16])\n";
  EXPECT_EQ(test::ExecuterPython(LScriptProxy, EnChaine(LFlux.Octets())), "0\n");
  EXPECT_GT(LProxy.size(), LFlux.Octets().size());
}

TEST_F(ProxiesServices, LeProxyTransfereAuClientEstLeService) {
  TListeProxiesServicesInvocables LClient;
  TRef<IProxyServiceInvocable> LProxy = LireProxy(SerialiserProxy(FServeur.GetProxy(IServiceEssaiProxies::IID).Get()));
  ASSERT_TRUE(LProxy);
  EXPECT_EQ(LProxy->GetGuidService(), IServiceEssaiProxies::IID);
  EXPECT_EQ(LProxy->GetImplementation(), nullptr);
  auto* LInvocateur = Creer<TInvocateurEssai>(FServeur);
  LProxy->SetInvocateur(InterfaceDe<IInvocateurService>(LInvocateur));
  LClient.AjouterProxy(LProxy);
  TRef<IInterface> LService;
  ASSERT_TRUE(LClient.TryGetServiceDeGuid(IServiceEssaiProxies::IID, LService));
  const TRef<IServiceEssaiProxies> LStub(static_cast<IServiceEssaiProxies*>(LService.Get()));
  int32_t LVar = 5;
  TSortie<std::string> LSortie;
  EXPECT_EQ(LStub->Calculer(LVar, LSortie), 11);
  EXPECT_EQ(LVar, 10);
  EXPECT_EQ(LSortie.Valeur, "x5");
  LStub->Noter(3);
  EXPECT_EQ(FService->Notes, std::vector<int32_t>{3});
  // The request of Calculer holds the var parameter only.
  EXPECT_EQ(LInvocateur->Requetes[0], (TypeOctets{5, 0, 0, 0}));
  // A proxy declared to wait for its answers asks its invoker to wait.
  EXPECT_EQ(LInvocateur->Asynchrones, (std::vector<bool>{false, false}));
  // What the server raises reaches the caller.
  FService->Echouer = true;
  EXPECT_THROW(LStub->Calculer(LVar, LSortie), EArgumentInvalide);
  // The stub holds the proxy: the list may forget it while a caller keeps the stub.
  LClient.Vider();
  LProxy = nullptr;
  FService->Echouer = false;
  LStub->Noter(4);
  EXPECT_EQ(FService->Notes, (std::vector<int32_t>{3, 4}));
}

TEST_F(ProxiesServices, RegistreTypesDeClientEtProxyLocal) {
  auto* LLocal = Creer<TProxyServiceLocal>(IServiceEssaiAutre::IID);
  FServeur.AjouterProxy(TRef<IProxyServiceInvocable>(LLocal));
  EXPECT_EQ(FServeur.TableauProxies(-1).size(), 2u);
  ASSERT_EQ(FServeur.TableauProxies(4).size(), 1u);
  EXPECT_TRUE(FServeur.TableauProxies(32).empty());
  TypeOctets LReponse;
  try {
    FServeur.InvoquerService(LReponse, IServiceEssaiAutre::IID, 3, {}, {}, nullptr, nullptr, 0);
    ADD_FAILURE();
  } catch (const Exception& E) {
    EXPECT_STREQ(E.what(), "L'invocation à distance n'est pas autorisée pour ce type de service");
  }
  // A local proxy finds nothing without an implementation; a second proxy replaces the first.
  TRef<IInterface> L;
  EXPECT_FALSE(FServeur.TryGetServiceDeGuid(IServiceEssaiAutre::IID, L));
  auto* LAutre = Creer<TProxyServiceLocal>(IServiceEssaiAutre::IID);
  FServeur.AjouterProxy(TRef<IProxyServiceInvocable>(LAutre));
  EXPECT_EQ(FServeur.GetProxy(IServiceEssaiAutre::IID).Get(), static_cast<IProxyServiceInvocable*>(LAutre));
  EXPECT_EQ(FServeur.Nombre(), 2u);
  FServeur.SetProxy(IServiceEssaiAutre::IID, nullptr);
  EXPECT_FALSE(FServeur.ProxyRecense(IServiceEssaiAutre::IID));
  EXPECT_EQ(FServeur.GetServiceDeGuid(IServiceEssaiProxies::IID).Get(),
            static_cast<IInterface*>(static_cast<IServiceEssaiProxies*>(FService)));
}

TEST_F(ProxiesServices, UnProxyLuDoitDecrireLInterfaceCompilee) {
  TypeOctets LOctets = SerialiserProxy(FServeur.GetProxy(IServiceEssaiProxies::IID).Get());
  // The proxy's own GUID follows its class name: a GUID the build does not know is refused.
  const TGUID LInconnu = TGUID::De("{00112233-4455-6677-8899-AABBCCDDEEFF}");
  const TGUID LConnu = IServiceEssaiProxies::IID;
  const auto LPosition = std::search(LOctets.begin(), LOctets.end(), reinterpret_cast<const uint8_t*>(&LConnu),
                                     reinterpret_cast<const uint8_t*>(&LConnu) + 16);
  ASSERT_NE(LPosition, LOctets.end());
  TypeOctets LFaux = LOctets;
  std::memcpy(&LFaux[static_cast<size_t>(LPosition - LOctets.begin())], &LInconnu, 16);
  EXPECT_THROW(LireProxy(LFaux), EProxyNonRecense_GraveNePasIgnorer);
  // The description announcing another interface than the proxy's: refused.
  const TGUID LAutre = IServiceEssaiAutre::IID;
  std::memcpy(&LFaux[static_cast<size_t>(LPosition - LOctets.begin())], &LAutre, 16);
  EXPECT_THROW(LireProxy(LFaux), EReadError);
}

// Replaces every occurrence of AAncien's 16 bytes by ANouveau's.
TypeOctets RemplacerGuid(TypeOctets AOctets, const TGUID& AAncien, const TGUID& ANouveau) {
  const auto* A = reinterpret_cast<const uint8_t*>(&AAncien);
  for (auto It = AOctets.begin(); (It = std::search(It, AOctets.end(), A, A + 16)) != AOctets.end(); It += 16)
    std::memcpy(&*It, &ANouveau, 16);
  return AOctets;
}

TEST_F(ProxiesServices, LesTableauxDynamiquesPassentParUnProxyTransfere) {
  Creer<TServiceTableaux>(&FServeur);
  const TypeOctets LOctets = SerialiserProxy(FServeur.GetProxy(IServiceEssaiTableaux::IID).Get());
  TRef<IProxyServiceInvocable> LProxy = LireProxy(LOctets);
  ASSERT_TRUE(LProxy);
  LProxy->SetInvocateur(InterfaceDe<IInvocateurService>(Creer<TInvocateurEssai>(FServeur)));
  const TRef<IServiceEssaiTableaux> LStub = Interroger<IServiceEssaiTableaux>(LProxy);
  ASSERT_TRUE(LStub);
  EXPECT_EQ(LStub->Sommer(TypeOctets{1, 2, 250}, std::vector<int32_t>{1000, -7}), 1246);
  EXPECT_EQ(LStub->Sommer({}, {}), 0);
  TypeOctets LVar{1, 2, 3, 0};
  LStub->Retourner(LVar);
  EXPECT_EQ(LVar, (TypeOctets{0, 3, 2, 1}));
  // A description whose array elements differ from the compiled interface's is refused.
  EXPECT_THROW(LireProxy(RemplacerGuid(LOctets, IServiceEssaiTableaux::IID, IServiceEssaiTableauxCourts::IID)), EReadError);
}

TEST(GestionnaireReponsesServicesInvocables, IdentifiantsEtReponsesSansDemandeur) {
  struct TAbonne : TAvecInterfaces<TObjetInterfacable, IAbonneReponseServiceInvocable> {
    TAbonne() : TAvecInterfaces(true) {}
    void SurReponse(uint32_t AIndice, TRef<IContexteSerialisation>, const TypeOctets&, int32_t) override {
      Traces += "r" + std::to_string(static_cast<int32_t>(AIndice));
    }
    void SurException(std::exception_ptr) override { Traces += "e"; }
    void SurFin(bool AAbandon, const std::string& AMessage) override { Traces += (AAbandon ? "a" : "f") + AMessage; }
    std::string Traces;
  };
  auto* G = Creer<TGestionnaireReponsesServicesInvocables>();
  TRef<IGestionnaireReponsesServicesInvocables> LGarde(G);
  auto* A = Creer<TAbonne>();
  TRef<IAbonneReponseServiceInvocable> LA(A);
  EXPECT_EQ(G->Abonner(LA), 1);
  EXPECT_EQ(G->Abonner(LA), 2);
  G->RecevoirReponse(1, 4, nullptr, {}, 0);  // a callback: the request goes on
  G->RecevoirReponse(1, KIndiceMethodeReponse, nullptr, {}, 0);
  G->RecevoirReponse(1, KIndiceMethodeReponse, nullptr, {}, 0);  // nobody waits any more
  G->RecevoirException(9, std::make_exception_ptr(Exception("perdue")));
  G->RecevoirException(2, std::make_exception_ptr(Exception("levée")));
  EXPECT_EQ(A->Traces, "r4r-1fef");
  EXPECT_TRUE(G->EstVide());
  G->Abonner(LA);
  G->Abonner(LA);
  G->Terminer(0, true, "coupé");
  EXPECT_EQ(A->Traces, "r4r-1fefacoupéacoupé");
  // After 2147483647 the ids start again at 1.
  auto* LPresqueAuBout = Creer<TGestionnaireReponsesServicesInvocables>(std::numeric_limits<int32_t>::max() - 1);
  TRef<IGestionnaireReponsesServicesInvocables> LGarde2(LPresqueAuBout);
  EXPECT_EQ(LPresqueAuBout->Abonner(LA), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(LPresqueAuBout->Abonner(LA), 1);
  LPresqueAuBout->Terminer(0, false, {});
}

// Clocks fixed: the sender's tick count is 1,000,000, the receiver's 5,000,000.
class TTickCountEssai : public TSerialisateurParametreTickCountRel {
public:
  TTickCountEssai(TypeGenreConversionTickCountRel AGenre, int64_t APrecision, int64_t ATick)
      : TSerialisateurParametreTickCountRel(AGenre, APrecision), FTick(ATick) {}

protected:
  int64_t TickCountMaintenant() const override { return FTick; }
  int64_t Millisecondes1601Maintenant() const override { return 13000000000000; }

private:
  int64_t FTick;
};

int64_t Transmettre(TypeGenreConversionTickCountRel AGenre, int64_t APrecision, int64_t AValeur) {
  TRef<ISerialisateurParametre> LEmetteur(Creer<TTickCountEssai>(AGenre, 0, 1000000));
  TRef<ISerialisateurParametre> LRecepteur(Creer<TTickCountEssai>(AGenre, APrecision, 5000000));
  TConteneurParametre* C = LEmetteur->CreerConteneur("ATick");
  std::memcpy(C->AdresseValeur(), &AValeur, 8);
  TFluxMemoire LFlux;
  {
    std::unique_ptr<TBinaryFormatter, TLibererObjet> F(Creer<TBinaryFormatter>(TEncodage::UTF8(), &LFlux, false));
    LEmetteur->EcrireValeur(*C, *F, TFSTout::Instance(), false);
  }
  LFlux.SetPosition(0);
  std::unique_ptr<TBinaryFormatter, TLibererObjet> F(Creer<TBinaryFormatter>(TEncodage::UTF8(), &LFlux, false));
  LRecepteur->LireValeur(*C, *F, TFSTout::Instance(), false);
  int64_t L = 0;
  std::memcpy(&L, C->AdresseValeur(), 8);
  LEmetteur->LibererConteneur(C, true);
  return L;
}

TEST(SerialisateurParametreTickCountRel, UneEcheanceGardeSonSensDUneMachineALAutre) {
  struct Cas {
    TypeGenreConversionTickCountRel Genre;
    int64_t Precision;
    int64_t Valeur;
    int64_t Attendu;
  };
  for (const Cas& C : {Cas{gctRelatifAMaintenant, 1000, 1001499, 5001000}, Cas{gctRelatifAMaintenant, 1000, 1001500, 5002000},
                       Cas{gctRelatifAMaintenant, 0, 1001499, 5001499}, Cas{gctTickCountAbsolu, 0, 1001499, 5001499},
                       Cas{gctRelatifAMaintenant, 1000, 999000, 4999000}}) {
    SCOPED_TRACE(C.Valeur);
    EXPECT_EQ(Transmettre(C.Genre, C.Precision, C.Valeur), C.Attendu);
  }
  // The delay travels as a signed Int64, then Genre and Precision describe the serialiser.
  TRef<ISerialisateurParametre> L(Creer<TSerialisateurParametreTickCountRel>(gctRelatifAMaintenant, 1000));
  TFluxMemoire LFlux;
  std::unique_ptr<TBinaryFormatter, TLibererObjet> F(Creer<TBinaryFormatter>(TEncodage::UTF8(), &LFlux, false));
  F->EcrireInterface(L.Get(), TFSTout::Instance());
  LFlux.SetPosition(0);
  TRef<IInterface> LLu = F->LireInterface(TFSTout::Instance());
  TRef<ISerialisateurParametre> LSerialisateur = Interroger<ISerialisateurParametre>(LLu);
  AbandonnerObjetLu(std::move(LLu));
  auto* LTick = dynamic_cast<TSerialisateurParametreTickCountRel*>(LSerialisateur.Get());
  ASSERT_NE(LTick, nullptr);
  EXPECT_EQ(LTick->Genre(), gctRelatifAMaintenant);
  EXPECT_EQ(LTick->Precision(), 1000);
  EXPECT_EQ(LTick->GetTaille(), 8);
}

}  // namespace
}  // namespace qv
