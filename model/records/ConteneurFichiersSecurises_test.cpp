#include "model/records/ConteneurFichiersSecurises.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "core/crypto/CertificatsEssai_test.h"
#include "core/crypto/Empreintes.h"
#include "core/crypto/LecteurSecurise_test.h"

namespace qv {
namespace {

namespace fs = std::filesystem;
using test::AttendreErreur;
using TConteneur = TConteneurFichiersSecurises;
using TOptions = TypeOptionsConteneurFichiersSecurises;

TypeOctets Octets(const std::string& A) { return TypeOctets(A.begin(), A.end()); }

// A certificate of the tool in the user store "MY", configured for enciphering.
class ConteneurFichiersSecurises : public ::testing::Test {
protected:
  void SetUp() override {
    FDossier = fs::temp_directory_path() / ("qv_conteneur_" + std::to_string(getpid()));
    FCertificat = test::PreparerMagasinUtilisateur(FDossier, FEmpreinte);
    FPersistance = Creer<test::TPersistanceEssai>(EmpreinteSha1EnChaine(FEmpreinte));
    FGestion = Creer<TGestionChiffrementRSACertificatServeur>(FPersistance, true, false);
    FNom = (FDossier / "conteneur.mft").string();
  }
  void TearDown() override {
    DefinirRacinesMagasins({});
    fs::remove_all(FDossier);
  }

  std::unique_ptr<TConteneur> Ouvrir(TypeModeMft AMode = TypeModeMft::mftAutonome, bool ARechiffrer = false,
                                     int64_t AMaxTailleBuffer = 0) {
    return std::make_unique<TConteneur>(FNom, FGestion, false, ARechiffrer, AMode, AMaxTailleBuffer, 0);
  }
  // Changes the store under the container, in one transaction.
  template <class F>
  static void Modifier(TConteneur& C, F AChangements) {
    auto& S = C.MonoFichier();
    S.InterdireEcriture(true);
    AChangements(S);
    S.Commit();
    S.AutoriserEcriture();
  }

  // The store and the recovery file its next opening would copy again.
  void Effacer() {
    fs::remove(FNom);
    fs::remove(FNom + ".rec");
  }

  fs::path FDossier;
  test::TCertificatEssai FCertificat;
  TypeEmpreinteSha1 FEmpreinte;
  TRef<test::TPersistanceEssai> FPersistance;
  TRef<IGestionChiffrementRSACertificat> FGestion;
  std::string FNom;
};

TEST_F(ConteneurFichiersSecurises, FilesReadBackAfterReopeningAndPythonDecipherThem) {
  const std::string LTexte(5000, 'a');
  TypeOctets LCle, LChiffreCompresse;
  {
    auto C = Ouvrir();
    C->AjouterFichier(Octets(LTexte), "/u/1/perso", TOptions{OFS_Compresser});
    C->AjouterFichier(Octets("court"), "/u/2/perso", TOptions{});
    C->AjouterFichier({}, "/vide", TOptions{});
    auto& S = C->MonoFichier();
    S.InterdireEcriture(true);
    EXPECT_EQ(S.GetValeur<int32_t>("/Entete/@VersionConteneur"), 1);
    EXPECT_EQ(S.GetValeur<std::string>("/Entete/@EmpreinteCertificat"), EmpreinteSha1EnChaine(FEmpreinte));
    LCle = S.GetValeur<TypeOctetsSfv>("/Entete/@CleAESChiffrees");
    LChiffreCompresse = S.GetValeur<TypeOctetsSfv>("/u/1/perso");
    EXPECT_TRUE(S.GetValeur<bool>("/u/1/perso/@compresse"));
    S.AutoriserEcriture();
  }
  // The tool unwraps the key block and deciphers; the standard zlib inflates.
  const std::string LCheminCle = (FDossier / "cle.bin").string();
  std::ofstream(LCheminCle, std::ios::binary).write(reinterpret_cast<const char*>(LCle.data()), static_cast<std::streamsize>(LCle.size()));
  const TypeOctets LClair = test::ExecuterPythonSecurise(
      "k, iv = deballer(sys.argv[1], open(sys.argv[2], 'rb').read(), 'oaep')\n"
      "sys.stdout.buffer.write(zlib.decompress(dechiffrer(k, iv, sys.stdin.buffer.read())))\n",
      FCertificat.Cle + " " + LCheminCle, LChiffreCompresse);
  EXPECT_EQ(test::EnTexte(LClair), LTexte);

  auto C = Ouvrir(TypeModeMft::mftCommitsAPart);
  EXPECT_EQ(C->RecupererFichier("/u/1/perso"), Octets(LTexte));
  EXPECT_EQ(C->RecupererFichier("/u/2/perso"), Octets("court"));
  EXPECT_TRUE(C->RecupererFichier("/vide").empty());
  EXPECT_TRUE(C->FichierExiste("/u/2/perso", true));
  EXPECT_FALSE(C->FichierExiste("/u/3/perso", false));
  AttendreErreur([&] { C->RecupererFichier("/u/3/perso"); }, "Elément introuvable");
}

TEST_F(ConteneurFichiersSecurises, ReplacingFailingIfPresentAndDroppingCompression) {
  auto C = Ouvrir();
  C->AjouterFichier(Octets("premier"), "/f", TOptions{OFS_Compresser});
  C->AjouterFichier(Octets("second"), "/f", TOptions{});
  EXPECT_EQ(C->RecupererFichier("/f"), Octets("second"));
  bool LCompresse = false;
  Modifier(*C, [&](auto& S) { EXPECT_FALSE(S.template TryGetValeur<bool>("/f/@compresse", LCompresse)); });

  AttendreErreur([&] { C->AjouterFichier(Octets("troisième"), "/f", TOptions{OFS_EchouerSiExiste, OFS_Compresser}); },
                 "Le fichier /f existe déjà");
  EXPECT_EQ(C->RecupererFichier("/f"), Octets("second"));
  Modifier(*C, [&](auto& S) { EXPECT_FALSE(S.template TryGetValeur<bool>("/f/@compresse", LCompresse)); });
  C->AjouterFichier(Octets("nouveau"), "/g", TOptions{OFS_EchouerSiExiste});
  EXPECT_EQ(C->RecupererFichier("/g"), Octets("nouveau"));
}

TEST_F(ConteneurFichiersSecurises, PeriodicCommitOnlyWithoutOwnTransaction) {
  auto C = Ouvrir(TypeModeMft::mftAutonome, false, 1000);
  const TypeOctets L590(590, 7);  // 592 bytes of cipher text
  auto& S = C->MonoFichier();
  S.InterdireEcriture(true);
  for (const char* LNom : {"/a", "/b", "/c"}) C->AjouterFichierSansGestionTransaction(L590, LNom, TOptions{});
  EXPECT_EQ(C->CumulTaille(), 592);
  S.Rollback();  // only what followed the periodic commit is lost
  S.AutoriserEcriture();
  EXPECT_TRUE(C->FichierExiste("/a", false));
  EXPECT_TRUE(C->FichierExiste("/b", false));
  EXPECT_FALSE(C->FichierExiste("/c", false));

  for (const char* LNom : {"/d", "/e", "/f"}) {
    C->AjouterFichier(L590, LNom, TOptions{});
    EXPECT_EQ(C->CumulTaille(), 592);
  }
  EXPECT_EQ(C->RecupererFichier("/f"), L590);
}

TEST_F(ConteneurFichiersSecurises, HeaderErrors) {
  AttendreErreur([&] { Ouvrir(TypeModeMft::mftCommitsAPart); }, "Version du conteneur de fichiers incorrect.");
  struct TCas {
    const char* Nom;
    std::function<void(TMonoFichierTransactionnel&)> Changement;
    std::string Message;
  };
  const TypeEmpreinteSha1 LAutre = CalculerSha1Chaine("autre");
  TypeEmpreinteSha1 LEmpreinteBloc;
  const TypeOctets LBlocFaux = FGestion->Chiffrer(TypeOctets(48, 1), false, LEmpreinteBloc);
  const std::vector<TCas> LCas = {
      {"version", [](auto& S) { S.template SetValeur<int32_t>("/Entete/@VersionConteneur", 2); },
       "Version du conteneur de fichiers incorrect."},
      {"bloc", [&](auto& S) { S.template SetValeur<TypeOctetsSfv>("/Entete/@CleAESChiffrees", LBlocFaux); },
       "Archive sécurisée invalide"},
      {"certificat", [&](auto& S) { S.template SetValeur<std::string>("/Entete/@EmpreinteCertificat", EmpreinteSha1EnChaine(LAutre)); },
       "Certificat introuvable. Vous n'avez pas le droit de déchiffrer ce fichier"},
      {"cle", [](auto& S) { S.SupprimerValeur("/Entete/@CleAESChiffrees"); }, "Elément introuvable"},
  };
  for (const auto& L : LCas) {
    SCOPED_TRACE(L.Nom);
    Effacer();
    Ouvrir()->AjouterFichier(Octets("contenu"), "/f", TOptions{});
    {
      // Written under the container of the previous opening, whose header is sound.
      auto C = Ouvrir();
      Modifier(*C, L.Changement);
    }
    AttendreErreur([&] { Ouvrir(TypeModeMft::mftCommitsAPart); }, L.Message);
  }

  Effacer();
  {
    auto C = Ouvrir();
    Modifier(*C, [&](auto& S) {
      S.template SetValeur<std::string>("/Entete/@EmpreinteCertificat", test::Hexa(TypeOctets(20, 0xAB)).substr(0, 39) + "b");
    });
  }
  AttendreErreur<EConvertError>([&] { Ouvrir(TypeModeMft::mftCommitsAPart); }, "Valeur héxadécimale incorrecte");

  Effacer();
  auto C = Ouvrir();
  C->AjouterFichier(Octets("contenu"), "/f", TOptions{});
  Modifier(*C, [](auto& S) { S.template SetValeur<TypeOctetsSfv>("/f", TypeOctets(32, 9)); });
  EXPECT_THROW(C->RecupererFichier("/f"), EExceptionChiffrement);
}

TEST_F(ConteneurFichiersSecurises, KeyRewrappedUnderTheCurrentCertificateOnlyWhenAsked) {
  Ouvrir()->AjouterFichier(Octets("contenu"), "/f", TOptions{OFS_Compresser});
  const test::TCertificatEssai LNouveau = test::CreerCertificatEssai(FDossier / "outils2", "nouveau", "keyEncipherment");
  auto LImport = ImporterPfx(LNouveau.OctetsPfx, LNouveau.MotDePasse, false, false);
  const TypeEmpreinteSha1 LEmpreinteNouveau =
      OuvrirMagasinCertificats("MY", false)->Ajouter(LImport->Certificats().at(0), "")->GetEmpreinte();
  FPersistance->Empreinte = EmpreinteSha1EnChaine(LEmpreinteNouveau);

  const auto LEmpreinteEntete = [&](bool ARechiffrer) {
    auto C = Ouvrir(TypeModeMft::mftAutonome, ARechiffrer);
    EXPECT_EQ(C->RecupererFichier("/f"), Octets("contenu"));
    std::string L;
    Modifier(*C, [&](auto& S) { L = S.template GetValeur<std::string>("/Entete/@EmpreinteCertificat"); });
    return L;
  };
  EXPECT_EQ(LEmpreinteEntete(false), EmpreinteSha1EnChaine(FEmpreinte));
  EXPECT_EQ(LEmpreinteEntete(true), EmpreinteSha1EnChaine(LEmpreinteNouveau));
  EXPECT_EQ(LEmpreinteEntete(false), EmpreinteSha1EnChaine(LEmpreinteNouveau));
}

TEST(ConteneurFichiersSecurisesPrefixe, Md5OfTheExactName) {
  const std::string LAttendu =
      test::EnTexte(test::ExecuterOutil("python3 -c 'import hashlib; print(hashlib.md5(\"/d/Base.mft\".encode()).hexdigest().upper(), end=\"\")'"));
  EXPECT_EQ(TConteneur::PrefixePartage("/d/Base.mft"), "Global\\VexorSystemes/MFT//" + LAttendu);
  EXPECT_NE(TConteneur::PrefixePartage("/d/base.mft"), TConteneur::PrefixePartage("/d/Base.mft"));
}

// A server process adds a file; a client process of the same container name deciphers it.
// The child is forked first, while this process has no other thread.
TEST_F(ConteneurFichiersSecurises, ClientProcessReadsWhatTheServerAdded) {
  int LOrdre[2], LRetour[2];
  ASSERT_EQ(pipe(LOrdre), 0);
  ASSERT_EQ(pipe(LRetour), 0);
  const pid_t P = fork();
  if (P == 0) {
    char C = 0;
    int LCode = 1;
    if (read(LOrdre[0], &C, 1) == 1) {
      try {
        auto LClient = Ouvrir(TypeModeMft::mftClient);
        LCode = LClient->RecupererFichier("/u/1/perso") == Octets("du serveur") ? 0 : 2;
        LClient->AjouterFichier(Octets("du client"), "/u/2/perso", TOptions{});
        LCode = 3;
      } catch (const Exception& E) {
        if (LCode == 0 && E.Message() == "Opération interdite depuis ce thread.") LCode = 10;
      }
    }
    (void)!write(LRetour[1], &LCode, sizeof LCode);
    _exit(0);
  }
  {
    auto LServeur = Ouvrir(TypeModeMft::mftServeur);
    LServeur->AjouterFichier(Octets("du serveur"), "/u/1/perso", TOptions{OFS_Compresser});
    LServeur->AttendreThreadPersistance();
    ASSERT_EQ(write(LOrdre[1], "g", 1), 1);
    int LCode = -1;
    ASSERT_EQ(read(LRetour[0], &LCode, sizeof LCode), static_cast<ssize_t>(sizeof LCode));
    EXPECT_EQ(LCode, 10) << "the client reads, and is refused writing";
  }
  int LStatut = 0;
  waitpid(P, &LStatut, 0);
  for (const int F : {LOrdre[0], LOrdre[1], LRetour[0], LRetour[1]}) close(F);
}

}  // namespace
}  // namespace qv
